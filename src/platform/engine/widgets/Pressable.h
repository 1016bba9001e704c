#pragma once

#include "platform/engine/Node.h"

#include <concepts>
#include <functional>

namespace qm {

/// Hears the touches of a widget. `Ended` means that the finger lifted on it; anywhere else gives `Cancelled`.
using WidgetListener = std::function<void(Node& sender, TouchPhase)>;

/// A listener for taps alone. `fn` takes no argument, or the widget as a `Node&`.
template <class Fn>
WidgetListener onRelease(Fn fn) {
    return [fn = std::move(fn)]([[maybe_unused]] Node& sender, TouchPhase phase) {
        if (phase != TouchPhase::Ended)
            return;
        if constexpr (std::invocable<const Fn&>)
            fn();
        else
            fn(sender);
    };
}

/// The part of a widget that takes touches: while enabled, it takes one finger that lands on the widget, and keeps it
/// from the nodes beneath.
class Pressable {
public:
    Pressable(const Pressable&) = delete;
    Pressable& operator=(const Pressable&) = delete;
    virtual ~Pressable() = default;

    bool isTouchEnabled() const { return touches_ && touches_->enabled; }
    void setTouchEnabled(bool enabled);
    /// Replaces the listener, and enables touches.
    void setListener(WidgetListener listener);
    /// Lets the nodes beneath have its touches too.
    void setSwallowTouches(bool swallow) { touches().swallow = swallow; }
    /// Whether a finger that went down on it is on it now.
    bool isPressed() const { return pressed_; }

protected:
    explicit Pressable(Node& node) : node_(node) {}

    virtual void pressChanged() {}
    /// Called before the listener hears `Ended`.
    virtual void tapped() {}

private:
    TouchListener& touches();
    bool begin(const Touch& touch);
    void finish(bool onWidget);
    void report(TouchPhase phase, bool pressed);

    Node& node_;
    TouchListener* touches_ = nullptr;
    WidgetListener listener_;
    bool held_ = false;
    bool pressed_ = false;
};

} // namespace qm
