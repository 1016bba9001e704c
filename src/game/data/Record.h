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

    T& operator*() {
        if (!record_) {
            record_ = std::make_shared<T>();
        }
        return *record_;
    }
    T* operator->() { return &**this; }

private:
    // Never shared: unlike a unique_ptr, it can be destroyed where T is incomplete.
    std::shared_ptr<T> record_;
};

} // namespace qm
