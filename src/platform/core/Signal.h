#pragma once

#include "platform/core/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace qm {

/// Calls its listeners in the order in which they came. Each listener ends with its owner. A listener may connect or
/// disconnect others, or destroy the signal; one that is added during an emission first hears the next.
template <class... Args>
class Signal {
public:
    void connect(const Owner& owner, std::function<void(Args...)> fn) {
        auto listeners = without(nullptr);
        listeners->push_back(std::make_shared<Listener>(Listener{&owner, owner.lifetime(), std::move(fn)}));
        listeners_ = std::move(listeners);
    }

    void disconnect(const Owner& owner) { listeners_ = without(&owner); }

    void emit(Args... args) const {
        // The list is never changed in place, so holding it is enough.
        if (const auto listeners = listeners_) {
            for (const auto& listener : *listeners) {
                if (listener->life.alive())
                    listener->fn(args...);
            }
        }
    }

private:
    struct Listener {
        const Owner* owner;
        Lifetime life;
        std::function<void(Args...)> fn;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<List> without(const Owner* owner) {
        auto rest = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        std::erase_if(*rest, [owner](const auto& listener) {
            if (listener->owner == owner)
                listener->life = {};
            return !listener->life.alive();
        });
        return rest;
    }

    std::shared_ptr<const List> listeners_;
};

} // namespace qm
