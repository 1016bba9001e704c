#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace qm {

/// Tells whether an `Owner` is still there. A default one belongs to nobody and reads as ended.
class Lifetime {
public:
    Lifetime() = default;
    bool alive() const { return flag_ && *flag_; }

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}

    std::shared_ptr<const bool> flag_;
};

/// Something that handles may point at, and with which timers, listeners and callbacks end: a node, a logic, a
/// manager. Derive from it, or hold one as a member. For the game thread only.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { endLifetime(); }

    Lifetime lifetime() const { return Lifetime(flag_); }
    bool alive() const { return *flag_; }

    /// Wraps a callback so that it does nothing once this owner is gone. Its result is dropped.
    template <class Fn>
    auto whileAlive(Fn fn) const {
        return [ life = lifetime(),
                 fn = std::move(fn) ]<class... Args>(Args && ... args) requires std::invocable<const Fn&, Args...> {
            if (life.alive())
                fn(std::forward<Args>(args)...);
        };
    }

protected:
    /// From now on this owner reads as gone, although its memory may be freed later.
    void endLifetime() { *flag_ = false; }

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyHandle();

/// A weak reference to an `Owner`, which reads as empty once that is gone (for a node: once it is removed).
/// Test it where the target may have gone; `->` and `*` on an empty handle throw. `T` may be incomplete.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U& target) : target_(&target), life_(target.lifetime()) {}
    template <std::derived_from<T> U>
    Handle(U* target) : target_(target) {
        if (target)
            life_ = target->lifetime();
    }
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return life_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.alive(); }
    T* operator->() const {
        T* target = get();
        if (!target)
            throwEmptyHandle();
        return target;
    }
    T& operator*() const { return *operator->(); }
    void reset() { *this = {}; }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

template <std::derived_from<Owner> T>
Handle(T&) -> Handle<T>;
template <std::derived_from<Owner> T>
Handle(T*) -> Handle<T>;

} // namespace qm
