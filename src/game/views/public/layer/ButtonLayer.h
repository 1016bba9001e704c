#pragma once

#include "game/views/public/node/ItemIntro.h"
#include "platform/core/Timers.h"
#include "platform/engine/nodes/Sprite.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Label;
namespace ui {
struct LabelParams;
}

/// The base of the game's tappable pictures. It is drawn around its origin, shrinks while it is pressed, and taps when
/// the finger lifts from it. It does not swallow touches, and takes none before it has a tap callback.
class ButtonLayer : public Node {
public:
    /// Made from a function that takes nothing, the button, or the button and the touch.
    struct Callback : std::function<void(ButtonLayer&, const Touch&)> {
        Callback() = default;
        template <std::invocable<> Fn>
        Callback(Fn fn) : function([fn](ButtonLayer&, const Touch&) { fn(); }) {}
        template <std::invocable<ButtonLayer&> Fn>
        Callback(Fn fn) : function([fn](ButtonLayer& button, const Touch&) { fn(button); }) {}
        template <std::invocable<ButtonLayer&, const Touch&> Fn>
        requires(!std::same_as<Fn, Callback>) Callback(Fn fn) : function(std::move(fn)) {}
    };

    Handle<Sprite> bgSprite;
    Handle<Label> lbl;

    // What the tooltip shows. For equipment it adds the bonuses of the piece `mId`.
    std::string title;
    std::string intro;
    bool isEquip = false;
    int mId = 0;
    IntroLook introLook;

    ButtonLayer() = default;
    /// As `initButton`.
    explicit ButtonLayer(std::string_view pic, Callback onClick = {}) { initButton(pic, std::move(onClick)); }

    void initButton(std::string_view pic, Callback onClick = {});
    void initGreyButton(std::string_view pic, Callback onClick = {});
    /// The picture to show while touches are disabled.
    void loadTextureDisabled(std::string_view pic) { disabledPicture_ = pic; }
    void setBtnFlipX(bool flipped) { bgSprite->setFlippedX(flipped); }
    /// Adds `lbl`, with the anchor and the parent of its own choice.
    Label& initLabel(ui::LabelParams params);
    void initSize(Size size);
    /// The point of the picture that stands on the node's position.
    void initAnchor(double x, double y) { setAnchor(Vec2(x, y) - Anchor::center); }

    /// Also fixes the touch area at the present size, forgets the scissor rectangle and enables touches.
    void setListener(Callback onClick);
    /// Called while a finger holds the node: at once, or after `delay`. The tap callback then marks the end of the
    /// hold.
    void setBeginListener(Callback onHold, std::optional<double> delay = {});
    /// Makes the node show its tooltip on `host` while it is held, in place of its tap. The tooltip's top right lies at
    /// `offset` from the node, or from the touch, as far as the window allows. When the finger lifts, the tooltip goes
    /// and `onLift` runs.
    void enabled_ShowIntro(Node& host, Vec2 offset, int zOrder = 0, bool atTouch = false, Callback onLift = {});

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Touches outside this rectangle of the world are not taken. An ancestor that clips does the same by itself.
    void setScissorRect(std::optional<Rect> rect) { scissorRect_ = rect; }
    /// Whether the touch in progress can still become a tap.
    bool IsCancelClick() const { return armed_; }
    void setCancelClick(bool armed) { armed_ = armed; }

    Rect localBounds() const override { return Rect::around({}, size()); }

protected:
    void exiting() override { removeNode(tooltip_); }

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMove(const Touch& touch);
    void onTouchEnded(const Touch& touch, bool lifted);
    void hold(const Touch& touch);
    void setPressed(bool pressed);
    void call(Callback callback, const Touch& touch);

    std::string normalPicture_;
    std::string disabledPicture_;
    Callback onClick_;
    Callback onHold_;
    std::optional<double> holdDelay_;
    TimerId holdTimer_ = TimerId::None;
    Rect hitRect_;
    std::optional<Rect> scissorRect_;
    /// The scale at the first touch.
    std::optional<Vec2> restScale_;
    ActionId pressEffect_ = ActionId::None;
    Handle<Node> tooltip_;
    bool touchEnabled_ = false;
    bool touched_ = false;
    bool armed_ = true;
    bool pressed_ = false;
    bool holdFired_ = false;
};

} // namespace qm
