/*
 * Implements the value that content is made of: a flag, number, text, list, table, or an absent
 * member that remembers its key. Lists and tables are shared and const, so copies are cheap, and
 * with(), without() and at() return changed copies. A value can carry a place for error messages.
 * What does change in a shared table is the read mark of a member: operator[] sets it, and
 * requireAllRead() later reports a member that nobody asked for.
 */
#include "tools/assets/recipe/Recipe.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace qm::assets {
namespace {

// Just below 2^53, about 9.007e15, up to which a double holds every whole number exactly.
constexpr double kLargestExactWhole = 9e15;

nlohmann::ordered_json toJson(const Recipe& recipe) {
    if (recipe.isFlag())
        return recipe.flag();
    // Comes before isNumber() so that 3.0 is written as 3.
    if (recipe.isWhole())
        return static_cast<std::int64_t>(recipe.number());
    if (recipe.isNumber())
        return recipe.number();
    if (recipe.isText())
        return recipe.text();
    nlohmann::ordered_json json;
    if (recipe.isList()) {
        json = nlohmann::ordered_json::array();
        for (const Recipe& item : recipe.list())
            json.push_back(toJson(item));
    } else if (recipe.isTable()) {
        json = nlohmann::ordered_json::object();
        for (const auto& member : recipe.members())
            json[member.key] = toJson(member.value);
    }
    return json;
}

} // namespace

Recipe::Recipe(List list) : data_(std::make_shared<const List>(std::move(list))) {}

Recipe::Recipe(Members members) : data_(std::make_shared<const Members>(std::move(members))) {}

Recipe Recipe::boolean(bool flag) {
    Recipe recipe;
    recipe.data_ = flag;
    return recipe;
}

Recipe Recipe::at(std::string where) const {
    Recipe placed = *this;
    placed.where_ = std::make_shared<const std::string>(std::move(where));
    return placed;
}

Recipe Recipe::at(const Recipe& other) const {
    Recipe placed = *this;
    placed.where_ = other.where_;
    return placed;
}

std::string Recipe::where() const {
    return where_ ? *where_ : "content";
}

void Recipe::fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", where(), message));
}

void Recipe::failToBe(std::string_view kind) const {
    if (const auto* absent = std::get_if<Absent>(&data_))
        fail(fmt::format("`{}` is missing", absent->key));
    fail(fmt::format("expected {}, not {}", kind, json()));
}

bool Recipe::isWhole() const {
    return isNumber() && number() == std::floor(number()) && std::abs(number()) < kLargestExactWhole;
}

double Recipe::number() const {
    if (!isNumber())
        failToBe("a number");
    return std::get<double>(data_);
}

int Recipe::integer() const {
    if (!isWhole() || std::abs(number()) > std::numeric_limits<int>::max())
        failToBe("a whole number");
    return static_cast<int>(number());
}

std::string Recipe::text() const {
    // Fourteen digits hide rounding errors, so 0.1 + 0.2 reads 0.3. Adding 0.0 turns -0 into 0.
    if (isNumber())
        return fmt::format("{:.14g}", number() + 0.0);
    if (!isText())
        failToBe("a text");
    return std::get<std::string>(data_);
}

bool Recipe::flag(bool fallback) const {
    if (!present())
        return fallback;
    if (isFlag())
        return std::get<bool>(data_);
    // A text is true unless empty, even "0"; a list or table is true even when empty.
    return isNumber() ? number() != 0 : !isText() || !text().empty();
}

const Recipe::List& Recipe::list() const {
    // Static, so that the returned reference outlives the call. Treating an absent value as empty
    // lets callers loop over optional members untested.
    static const List kNone;
    if (!present())
        return kNone;
    if (!isList())
        failToBe("a list");
    return *std::get<std::shared_ptr<const List>>(data_);
}

const Recipe::Members& Recipe::members() const {
    static const Members kNone;
    if (!present())
        return kNone;
    if (!isTable())
        failToBe("a table");
    return *std::get<std::shared_ptr<const Members>>(data_);
}

Recipe Recipe::operator[](std::string_view key) const {
    for (const Member& member : members()) {
        if (member.key == key) {
            member.read = true;
            return member.value;
        }
    }
    // A missing key is no failure yet: the result carries the key and this table's place, and
    // fails when number() or a plain text() is asked of it.
    Recipe absent;
    absent.data_ = Absent{std::string(key)};
    return absent.at(*this);
}

// Known keys are replaced where they stand and new ones go to the end: {a: 1, b: 2} with {b: 3, c:
// 4} gives {a: 1, b: 3, c: 4}. Nested tables are replaced, not merged.
Recipe Recipe::with(const Recipe& other) const {
    Members all = members();
    for (const Member& member : other.members()) {
        const auto same = std::ranges::find(all, member.key, &Member::key);
        if (same == all.end())
            all.push_back(member);
        else
            *same = member;
    }
    return Recipe(std::move(all)).at(other.where_ ? other : *this);
}

Recipe Recipe::with(std::string key, Recipe value) const {
    return with(Recipe(Members{{std::move(key), std::move(value)}}));
}

Recipe Recipe::without(std::initializer_list<std::string_view> keys) const {
    Members kept = members();
    std::erase_if(kept, [&](const Member& member) { return std::ranges::find(keys, member.key) != keys.end(); });
    return Recipe(std::move(kept)).at(*this);
}

// Rebuilds nested lists and tables too, so that marking a member of the copy as read leaves the
// source unmarked. with() and without() copy the top level only and still share what is nested.
Recipe Recipe::clone() const {
    if (isList()) {
        List items;
        for (const Recipe& item : list())
            items.push_back(item.clone());
        return Recipe(std::move(items)).at(*this);
    }
    if (isTable()) {
        Members copies;
        for (const Member& member : members())
            copies.push_back({member.key, member.value.clone()});
        return Recipe(std::move(copies)).at(*this);
    }
    return *this;
}

// Belongs after the recipe has been used. It stops at the first unread member; walking members()
// sets no mark.
void Recipe::requireAllRead() const {
    if (isList()) {
        for (const Recipe& item : list())
            item.requireAllRead();
    } else if (isTable()) {
        for (const Member& member : members()) {
            if (!member.read)
                member.value.fail(fmt::format("`{}` means nothing here", member.key));
            member.value.requireAllRead();
        }
    }
}

void Recipe::markAllRead() const {
    if (isList()) {
        for (const Recipe& item : list())
            item.markAllRead();
    } else if (isTable()) {
        for (const Member& member : members()) {
            member.read = true;
            member.value.markAllRead();
        }
    }
}

std::string Recipe::json() const {
    return toJson(*this).dump();
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // Runs of separators count as one, so "a;;b" split at ; gives a and b and no empty piece.
    // After the last piece `end` is npos, which substr() clamps and which ends the loop.
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace qm::assets
