/*
 * Turns touches on a picture into taps and holds. A touch that is accepted shrinks the node and
 * may start a hold, moves decide whether it still counts as pressed, and its end runs the tap
 * callback for a tap or a hold that has fired. The tooltip is built on this: the hold callback
 * adds it and the tap callback removes it.
 */
#include "game/views/public/layer/ButtonLayer.h"

#include "frame/ui/Factories.h"
#include "game/views/public/node/ItemIntro.h"

namespace qm {
namespace {

constexpr double kPressedScale = 0.9;
constexpr double kPressSeconds = 0.05;

} // namespace

void ButtonLayer::initButton(std::string_view pic, Callback onClick) {
    normalPicture_ = pic;
    bgSprite = add<Sprite>(pic);
    // Must come before `setListener`, which takes the touch area from the size.
    initSize(bgSprite->size());
    setListener(std::move(onClick));
}

void ButtonLayer::initGreyButton(std::string_view pic, Callback onClick) {
    initButton(pic, std::move(onClick));
    bgSprite->setGrey(true);
}

Label& ButtonLayer::initLabel(ui::LabelParams params) {
    params.anchor = Anchor::center;
    params.parent = this;
    lbl = ui::createLabel(params);
    return *lbl;
}

void ButtonLayer::initSize(Size size) {
    initAnchor(0.5, 0.5);
    setSize(size);
}

void ButtonLayer::setListener(Callback onClick) {
    // An empty callback changes nothing, so a button made without one stays deaf to touches.
    if (!onClick)
        return;
    // The touch handlers are registered once, and later calls only swap the callback.
    if (!onClick_) {
        listenTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                       .moved = [this](const Touch& touch) { onTouchMove(touch); },
                       .ended = [this](const Touch& touch) { onTouchEnded(touch, true); },
                       .cancelled = [this](const Touch& touch) { onTouchEnded(touch, false); }});
    }
    onClick_ = std::move(onClick);
    hitRect_ = localBounds();
    scissorRect_.reset();
    armed_ = touchEnabled_ = true;
}

void ButtonLayer::setBeginListener(Callback onHold, std::optional<double> delay) {
    if (onHold) {
        onHold_ = std::move(onHold);
        holdDelay_ = delay;
    }
}

void ButtonLayer::enabled_ShowIntro(Node& host, Vec2 offset, int zOrder, bool atTouch, Callback onLift) {
    setListener([this, onLift = std::move(onLift)](ButtonLayer& button, const Touch& touch) {
        removeNode(tooltip_);
        if (onLift)
            onLift(button, touch);
    });
    // No delay is given, so the tooltip appears as soon as the touch begins.
    setBeginListener([=, this, host = Handle(host)](ButtonLayer&, const Touch& touch) {
        const Vec2 point = host->toLocal(atTouch ? touch.location : parent()->toWorld(position()));
        auto& tooltip = host->addAt<ItemIntro>(point + offset, title, intro, isEquip ? mId : 0, introLook);
        tooltip.setZOrder(zOrder);
        tooltip_ = tooltip;
    });
}

void ButtonLayer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (bgSprite && !disabledPicture_.empty())
        bgSprite->setPicture(enabled ? normalPicture_ : disabledPicture_);
}

bool ButtonLayer::onTouchBegan(const Touch& touch) {
    // While one touch is in progress a second finger is refused.
    if (!touchEnabled_ || touched_ || (scissorRect_ && !scissorRect_->contains(touch.location)) ||
        !hitRect_.contains(toLocal(touch.location)))
        return false;
    // Taken only once, since a new touch may begin while the node is still growing back.
    if (!restScale_)
        restScale_ = {scaleX(), scaleY()};
    armed_ = true;
    setPressed(true);
    if (onHold_ && holdDelay_)
        holdTimer_ = Timers::fun_Instance().after(*this, *holdDelay_, [this, touch] { hold(touch); });
    else if (onHold_)
        hold(touch);
    touched_ = true;
    return true;
}

void ButtonLayer::hold(const Touch& touch) {
    call(onHold_, touch);
    holdFired_ = true;
}

void ButtonLayer::onTouchMove(const Touch& touch) {
    // The area is that of the node at rest, so that shrinking does not slip it from under the finger.
    const Vec2 point = toLocal(touch.location) * (scaleY() / restScale_->y);
    setPressed(armed_ && hitRect_.contains(point));
    // Sliding off the node ends a hold without waiting for the lift.
    if (!pressed_ && std::exchange(holdFired_, false))
        call(onClick_, touch);
}

void ButtonLayer::onTouchEnded(const Touch& touch, bool lifted) {
    Timers::fun_Instance().cancel(holdTimer_);
    touched_ = false;
    const bool isTap = lifted && pressed_ && armed_;
    setPressed(false);
    // A hold that has fired is ended even by a cancelled touch, so its tooltip does not stay
    // behind.
    if (std::exchange(holdFired_, false) || isTap)
        call(onClick_, touch);
}

void ButtonLayer::setPressed(bool pressed) {
    // Repeated moves do not restart the effect. Before the first touch this also returns ahead of
    // the use of `restScale_`, which is still empty then.
    if (std::exchange(pressed_, pressed) == pressed)
        return;
    const Vec2 aim = *restScale_ * (pressed ? kPressedScale : 1);
    stopAction(pressEffect_);
    pressEffect_ = run(act::scaleTo(kPressSeconds, aim.x, aim.y));
}

/// Takes a copy, since the callback may replace itself.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ButtonLayer::call(Callback callback, const Touch& touch) {
    callback(*this, touch);
}

} // namespace qm
