/*
 * Finds what a request changed by comparing each page's value with the one last loaded or written,
 * so that features change plain structs and report nothing.
 */
#include "server/core/Books.h"

namespace qm::server {
namespace {

struct Series {
    int last = 0;

    static constexpr auto kind = "series";
    void fields(auto& field) { field("last", last); }
};

} // namespace

int Books::nextId(std::string_view series) {
    return ++open<Series>(series).last;
}

void Books::commit() {
    flush();
    transaction_.commit();
}

bool Books::has(const std::string& kind, const std::string& key) {
    // An open page may hold changes that the database lacks, so it is stored first. One still at
    // its defaults is not written, and `find` gives null for it.
    if (const auto page = pages_.find({kind, key}); page != pages_.end())
        store(page->first, page->second);
    return database_.read(kind, key).has_value();
}

void Books::store(const Name& name, Page& page) {
    if (Value now = page.record ? page.toValue() : Value(); now != page.unchanged) {
        database_.write(name.first, name.second, {now.dump(), today_});
        page.unchanged = std::move(now);
    }
}

void Books::flush() {
    for (auto& [name, page] : pages_)
        store(name, page);
}

} // namespace qm::server
