#pragma once

#include "game/views/public/layer/DialogParts.h"

#include <functional>
#include <optional>
#include <string_view>

namespace qm {

/// A dialog of one's own: a window over a veil that takes every touch. By default a tap that ends beside the window
/// closes the dialog. Whoever adds it places it; its content goes round `Look::place`, or into `window()`.
class WindowDialog : public Node {
public:
    /// What a tap closes the dialog by.
    enum class Closing {
        Beside,
        /// A touch that begins beside the window, as soon as it begins, a moment later.
        PressBeside,
        /// As one anywhere dismisses a notice.
        Anywhere,
        /// None: only the dialog's own buttons do.
        Buttons,
    };

    struct Look {
        std::string_view picture = ui::kWindowPicture;
        /// Stretched to it, with its frame kept; by default the picture's own.
        std::optional<Size> size;
        /// The window's middle, in the dialog's space.
        Vec2 place;
        int veil = ui::kDimOpacity;
        Closing closing = Closing::Beside;
        /// Whether closing by a tap plays the close sound.
        bool sound = true;
    };

    /// What a tap beside the window does: the `close` given, or else removing the dialog.
    void close();

protected:
    explicit WindowDialog(Look look, std::function<void()> close = {});

    /// What is added to it is placed from the window's lower left.
    ImageView& window() const { return *window_; }

private:
    Handle<ImageView> window_;
    std::function<void()> close_;
    ActionId closing_ = ActionId::None;
};

} // namespace qm
