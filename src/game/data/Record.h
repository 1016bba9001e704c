#pragma once

#include <memory>

namespace qm {

/// Owns one of the player's records, and makes it on first use. Only those who use the record need its header.
template <class T>
class Record {
public:
    Record() = default;
    Record(Record&&) noexcept = default;
    Record& operator=(Record&&) noexcept = default;

    T& operator*() { return made(); }
    T* operator->() { return &made(); }
    const T& operator*() const { return made(); }
    const T* operator->() const { return &made(); }

private:
    /// A read through a const holder makes the record as a write does, so that both come to the same one.
    T& made() const {
        if (!record_) {
            record_ = std::make_shared<T>();
        }
        return *record_;
    }

    // Never shared: unlike a unique_ptr, it can be destroyed where T is incomplete.
    mutable std::shared_ptr<T> record_;
};

} // namespace qm
