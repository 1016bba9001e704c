#pragma once

#include "platform/core/Value.h"
#include "server/core/Database.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::server {

/// The server's state as one request sees it: typed pages that are changed in place, and stored together or not at all.
///
/// A feature keeps state by declaring a struct, and nothing else:
///
///     struct GoldHand {
///         int usedToday = 0;
///
///         static constexpr auto kind = "goldHand";
///         void fields(auto& field) { field("usedToday", usedToday); }
///         void newDay() { usedToday = 0; }   // optional: runs when the page is first opened on a later day
///     };
///
/// A page that was never written has the struct's defaults, and so has a field that was added since.
class Books {
public:
    /// Begins the transaction.
    Books(Database& database, int today) : database_(database), transaction_(database), today_(today) {}

    /// The page under a key (a number or a text). The reference holds until the request ends.
    template <class T>
    T& open(const Value& key) {
        Page& page = pages_[{T::kind, key.toString()}];
        if (!page.record)
            load<T>(page, key.toString());
        return *static_cast<T*>(page.record.get());
    }

    /// As `open`, but null for a page that nobody has written to.
    template <class T>
    T* find(const Value& key) {
        return has(T::kind, key.toString()) ? &open<T>(key) : nullptr;
    }

    /// Every page of the kind, oldest first.
    template <class T>
    std::vector<T*> all() {
        flush();
        std::vector<T*> records;
        for (const std::string& key : database_.keys(T::kind))
            records.push_back(&open<T>(key));
        return records;
    }

    /// The next number of a named series, from 1.
    int nextId(std::string_view series);

    /// Stores the pages that changed. Without it, nothing is kept.
    void commit();

private:
    using Name = std::pair<std::string, std::string>;

    struct Page {
        std::shared_ptr<void> record;
        std::function<Value()> toValue;
        /// What need not be written.
        Value unchanged;
    };

    template <class T>
    void load(Page& page, const std::string& key) {
        const auto stored = database_.read(T::kind, key);
        auto record = std::make_shared<T>(stored ? Value::parse(stored->body).template as<T>() : T{});
        if constexpr (requires { record->newDay(); }) {
            if (stored && stored->day < today_)
                record->newDay();
        }
        page = {record, [record] { return Value(*record); }, Value(*record)};
    }

    bool has(const std::string& kind, const std::string& key);
    void store(const Name& name, Page& page);
    void flush();

    Database& database_;
    Database::Transaction transaction_;
    int today_;
    std::map<Name, Page> pages_;
};

} // namespace qm::server
