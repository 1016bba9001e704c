#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm::assets {

/// A mistake in the content. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value from a content file, which remembers where it was written. It never changes, and copies are cheap.
/// Reading it as the wrong kind, or reading an absent one without a fallback, throws a ContentError.
/// A table notes which of its members were asked for, so one table must not be read by two threads.
class Recipe {
public:
    struct Member;
    using List = std::vector<Recipe>;
    using Members = std::vector<Member>;

    /// An absent value.
    Recipe() = default;
    Recipe(double number) : data_(number) {}
    Recipe(std::string text) : data_(std::move(text)) {}
    Recipe(const char* text) : data_(std::string(text)) {}
    Recipe(List list);
    Recipe(Members members);
    static Recipe boolean(bool flag);

    /// The same value, written at "file:line".
    Recipe at(std::string where) const;
    /// The same value, written where `other` was.
    Recipe at(const Recipe& other) const;
    std::string where() const;
    [[noreturn]] void fail(std::string_view message) const;

    bool present() const { return !std::holds_alternative<Absent>(data_); }
    bool isFlag() const { return std::holds_alternative<bool>(data_); }
    bool isNumber() const { return std::holds_alternative<double>(data_); }
    bool isWhole() const;
    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<const List>>(data_); }
    bool isTable() const { return std::holds_alternative<std::shared_ptr<const Members>>(data_); }

    double number() const;
    double number(double fallback) const { return present() ? number() : fallback; }
    int integer() const;
    int integer(int fallback) const { return present() ? integer() : fallback; }
    /// A number is spelt out.
    std::string text() const;
    std::string text(std::string_view fallback) const { return present() ? text() : std::string(fallback); }
    /// False, 0 and the empty text are false.
    bool flag(bool fallback = false) const;
    /// Empty when absent.
    const List& list() const;
    /// In the order written; empty when absent.
    const Members& members() const;

    /// Absent when this table has no such member.
    Recipe operator[](std::string_view key) const;
    /// This table with the members of `other` added, or put in place of its own.
    Recipe with(const Recipe& other) const;
    Recipe with(std::string key, Recipe value) const;
    Recipe without(std::initializer_list<std::string_view> keys) const;
    /// A copy that shares no table with this one, and of which nothing has been read.
    Recipe clone() const;

    /// Fails for a member, at any depth, that nothing has asked for: most likely a misspelt key.
    void requireAllRead() const;
    void markAllRead() const;
    std::string json() const;

private:
    struct Absent {
        std::string key;
    };

    [[noreturn]] void failToBe(std::string_view kind) const;

    std::variant<Absent, bool, double, std::string, std::shared_ptr<const List>, std::shared_ptr<const Members>> data_;
    std::shared_ptr<const std::string> where_;
};

struct Recipe::Member {
    std::string key;
    Recipe value;
    mutable bool read = false;
};

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \n");

/// The row of `rows` whose `name` is the text of `choice`; the failure lists the names there are.
template <class Rows>
const auto& choose(const Rows& rows, const Recipe& choice, std::string_view fallback = {}) {
    const std::string name = fallback.empty() ? choice.text() : choice.text(fallback);
    std::string known;
    for (const auto& row : rows) {
        if (row.name == name)
            return row;
        known.append(" ").append(row.name);
    }
    choice.fail("\"" + name + "\" is none of:" + known);
}

} // namespace qm::assets
