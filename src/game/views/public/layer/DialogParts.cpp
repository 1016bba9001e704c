/*
 * Supplies the pieces that popups are assembled from: veils that catch touches, stretchable
 * windows, buttons and fitted messages. The veils differ in when they act: addCover and addMask
 * call back when a touch ends, addClosingVeil a moment after one begins. Each function adds its
 * node to the given parent, so a veil should be added before the content that is to lie above it.
 */
#include "game/views/public/layer/DialogParts.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "platform/engine/nodes/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qm::ui {
namespace {

constexpr double kMessageHeight = 260;
constexpr double kLeastFontSize = 14;
/// How far from its edges a window's frame and its corner mounts reach.
constexpr double kFrameDepth = 40;

/// Stretched to a size, only the plain parchment between the frames stretches, so that a small window's corners are not
/// squeezed.
void keepFrame(NineSlice& window, std::optional<Size> size) {
    if (!size)
        return;
    const Size own = window.size();
    // At most a third of each side goes to a corner, which leaves a middle to stretch: a 556 x 415
    // picture gets the full 40, a 30 x 60 one gets min(40, 10, 20) = 10.
    const double depth = std::min({kFrameDepth, std::floor(own.width / 3), std::floor(own.height / 3)});
    window.setCapInsets(Rect{depth, depth, own.width - 2 * depth, own.height - 2 * depth});
    window.setSize(*size);
}

} // namespace

void addCover(Node& popup, std::function<void()> onTap) {
    constexpr int kCoverOpacity = 100;
    popup.add<Veil>(kCoverOpacity)
        .listenTouches({.ended = [onTap = std::move(onTap)](const Touch&) { onTap(); }, .swallow = true});
}

Node& addMask(Node& parent, std::function<void()> onTap) {
    auto& mask = parent.add<Veil>(kDimOpacity);
    mask.blockTouches().ended = [onTap = std::move(onTap)](const Touch&) {
        playEffect(Effect::CloseButton);
        onTap();
    };
    return mask;
}

Node& addClosingVeil(Node& parent, Rect inside, std::function<void()> close, CloseSound sound) {
    Node& veil = parent.add<Veil>(kDimOpacity);
    std::vector<Action> steps{act::delay(kCloseDelay)};
    if (sound == CloseSound::Plays)
        steps.push_back(act::call([] { playEffect(Effect::CloseButton); }));
    steps.push_back(act::call(std::move(close)));
    // Built once and captured by the listener: the delay, then the sound if wanted, then close.
    const Action closing = act::sequence(std::move(steps));
    veil.listenTouches({.began =
                            [&veil, inside, closing](const Touch& touch) {
                                // The veil stands at its parent's origin, so its local point can
                                // be compared with a rectangle in the parent's space.
                                const bool within = !inside.empty() && inside.contains(veil.toLocal(touch.location));
                                // While the closing sequence runs the veil has actions, so further
                                // touches do not start it again and close is not called twice.
                                if (!within && !veil.hasActions())
                                    veil.run(closing);
                                return true;
                            },
                        .swallow = true});
    return veil;
}

ImageView& addWindow(Node& parent, std::string_view picture, std::optional<Size> size) {
    auto& window = createImage({.pic = picture, .parent = &parent});
    keepFrame(window, size);
    // Without this a tap on the panel would reach the mask beneath and count as one beside it.
    window.setTouchEnabled(true);
    return window;
}

NineSlice& addWindowPicture(Node& parent, std::string_view picture, std::optional<Size> size) {
    auto& window = parent.add<NineSlice>();
    window.setPicture(picture);
    keepFrame(window, size);
    return window;
}

Button& addWindowButton(Node& parent, std::string_view caption, Vec2 pos, WidgetListener listener, double captionSize) {
    return createButton({.stem = "common/btn/a_windowbtn",
                         .font = {{.txt = caption, .size = captionSize, .color = COLOR::FONT4, .pos = {0, 3}}},
                         .pos = pos,
                         .parent = &parent},
                        std::move(listener));
}

Label& addWindowMessage(Node& parent, std::string_view text, double fontSize, double width, Vec2 pos,
                        std::optional<Align> align) {
    Label& label = createLabel({.txt = text,
                                .size = fontSize,
                                .color = COLOR::FONT4,
                                .dimensions = {width, 0},
                                .pos = pos,
                                .parent = &parent});
    // Steps down one size at a time until the text is at most 260 high. It stops at 14 even if the
    // text is still too tall, so a message set at 28 shrinks at most 14 times.
    while (label.size().height > kMessageHeight && label.fontSize() > kLeastFontSize)
        label.setFontSize(label.fontSize() - 1);
    // Chosen after the shrinking, because smaller type can bring two lines down to one.
    label.setAlignment(align.value_or(label.lineCount() == 1 ? Align::Center : Align::Left));
    return label;
}

} // namespace qm::ui
