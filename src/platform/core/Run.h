#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace qm {

/// Owns every manager and service of one run of the game, one of each type, and destroys them in the reverse order of
/// their making. A restart, and each test, drops it and makes a new one. The newest one of a thread is that thread's
/// current run; worker threads have none.
class Run {
public:
    Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    /// Throws when there is none.
    static Run& current();
    static bool exists();

    /// Makes the run's `T`, for a service that needs arguments. `Made` may be a class derived from `T`.
    template <class T, class Made = T, class... Args>
    Made& emplace(Args&&... args) {
        auto made = std::make_unique<Made>(std::forward<Args>(args)...);
        Made& result = *made;
        adopt(&kKey<T>, static_cast<T*>(&result), {made.release(), [](void* it) { delete static_cast<Made*>(it); }});
        return result;
    }

    /// The run's `T`, made on first use. Throws for one that needs arguments and was not emplaced.
    template <class T>
    T& get() {
        if (T* found = find<T>())
            return *found;
        if constexpr (std::default_initializable<T>)
            return emplace<T>();
        else
            throwAbsent(__PRETTY_FUNCTION__);
    }

    template <class T>
    T* find() const {
        return static_cast<T*>(lookUp(&kKey<T>));
    }

private:
    using Object = std::unique_ptr<void, void (*)(void*)>;
    struct Service {
        const void* key;
        void* address;
        Object object;
    };

    /// Its address stands for the type.
    template <class T>
    static constexpr char kKey = 0;

    void adopt(const void* key, void* address, Object object);
    void* lookUp(const void* key) const;
    [[noreturn]] static void throwAbsent(const char* what);

    std::vector<Service> services_;
    Run* outer_;
};

/// The base of a manager or service: `T::fun_Instance()` is the one of the current run.
template <class T>
class Singleton {
public:
    static T& fun_Instance() { return Run::current().get<T>(); }
};

} // namespace qm
