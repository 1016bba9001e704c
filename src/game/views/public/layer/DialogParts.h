#pragma once

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/ImageView.h"

#include <functional>
#include <optional>
#include <string_view>

/// What the dialogs share: their panel, their buttons and the dimming behind them.
namespace qm::ui {

/// The dialogs' window, 556 x 415, and the wide one, 640 x 540, of parchment in a frame.
inline constexpr char kWindowPicture[] = "common/w_bg.png";
inline constexpr char kWideWindowPicture[] = "common/window_bg2.png";
inline constexpr int kDimOpacity = 150;
/// How long after the touch that closes it a popup goes.
inline constexpr double kCloseDelay = 0.05;
/// The frame of a dialog's window standing in the middle of the window, about its middle: where a touch that begins
/// does not close it.
inline constexpr Rect kDialogFrame{Vec2(206, 115) - kDesignSize.center(), {556, 415}};

/// Places in a dialog, from the middle of its panel.
namespace WindowPlace {
inline constexpr Vec2 message{0, 44};
inline constexpr Vec2 onlyButton{0, -144}, leftButton{-120, -144}, rightButton{120, -144};
} // namespace WindowPlace

/// Dims the window lightly behind a popup, and takes every touch that the popup's later children leave.
void addCover(Node& popup, std::function<void()> onTap);
/// Dims the window and takes every touch: a released one plays the close sound and calls `onTap`.
Node& addMask(Node& parent, std::function<void()> onTap);
/// Whether a closing veil plays the close sound.
enum class CloseSound { Plays, Silent };
/// Dims the window and takes every touch that reaches it. The first that begins outside `inside`, in the parent's space
/// (an empty one holds none), calls `close` a moment later, with the close sound unless it is silent.
Node& addClosingVeil(Node& parent, Rect inside, std::function<void()> close, CloseSound sound = CloseSound::Plays);
/// A window, around its parent's origin, that keeps touches from what lies beneath it. Stretched to a size, it keeps
/// its frame whole, however small it is made.
ImageView& addWindow(Node& parent, std::string_view picture, std::optional<Size> size = {});
/// The same window's picture alone, for a dialog whose own touches tell the window from what lies beside it.
NineSlice& addWindowPicture(Node& parent, std::string_view picture, std::optional<Size> size = {});

/// The standard button of a dialog, 180 x 64, and the usual size of its caption.
inline constexpr double kWindowCaptionSize = 26;
Button& addWindowButton(Node& parent, std::string_view caption, Vec2 pos, WidgetListener listener,
                        double captionSize = kWindowCaptionSize);

/// A dialog's message, wrapped at a width and aligned as asked; unasked, left-aligned, or centred while it is one line.
/// One that would not fit above the buttons is set in smaller type.
Label& addWindowMessage(Node& parent, std::string_view text, double fontSize, double width, Vec2 pos,
                        std::optional<Align> align = {});

} // namespace qm::ui
