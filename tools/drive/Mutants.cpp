#include "tools/drive/Mutants.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace qm::drive {
namespace {

constexpr std::int64_t kAbsurdNumbers[] = {-7, 2'000'000'000, 9'000'000'000'000'000'000};
constexpr const char* kMissing = "missing";
constexpr const char* kWrongType = "wrong type";
constexpr const char* kOutOfRange = "out of range";

constexpr std::size_t kMostCells = 24;
constexpr int kMostListedNumbers = 3;

/// What the fields of requests name, by their names.
const std::map<std::string_view, std::string_view> kIdFields = {
    {"memberId", "member"},      {"playerCardId", "card"},   {"cardId", "card"},        {"cardIds", "card"},
    {"positions", "card"},       {"leader", "card"},         {"playerPropsId", "prop"}, {"playerPropsIds", "prop"},
    {"playerEquipIds", "equip"}, {"rivalMemberId", "rival"},
};

/// The first number of a text like "3,5;7" that `replace` changes.
std::optional<std::string> replaceListed(const std::string& text,
                                         const std::function<std::optional<std::int64_t>(std::int64_t)>& replace) {
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find_first_of(",;", from), text.size());
        if (const auto number = Value::tryParse(text.substr(from, to - from)); number && number->isInteger()) {
            if (const auto other = replace(number->toInt64()))
                return fmt::format("{}{}{}", text.substr(0, from), *other, text.substr(to));
        }
        from = to + 1;
    }
    return std::nullopt;
}

/// Gives the whole message with one part replaced.
using Rebuild = std::function<Value(const Value&)>;

class Mutator {
public:
    std::vector<Mutant> mutants;

    void visit(const Value& part, const std::string& path, const Rebuild& rebuild) {
        const auto add = [&](const char* kind, const Value& other, bool absurd = false) {
            mutants.push_back({fmt::format("{} = {}", path, other.dump()), rebuild(other).dump(), absurd, {}, kind});
        };
        add(kMissing, {});
        add(kWrongType, part.isString() ? Value::row(1) : Value("%s%n,;x"));
        if (part.isNumber()) {
            add(kOutOfRange, 0);
            for (const std::int64_t number : kAbsurdNumbers)
                add(kOutOfRange, number, true);
        } else if (part.isString()) {
            add(kOutOfRange, "");
            for (const std::string& text : withAbsurdNumbers(part.toString()))
                add(kOutOfRange, text, true);
        } else if (part.isArray()) {
            add(kOutOfRange, Value::array());
            visitItems(part, path, rebuild);
        }
        for (const auto& [key, member] : part.members()) {
            visit(member, fmt::format("{}/{}", path, key),
                  [&, key = key](const Value& other) { return rebuild(Value(part).set(key, other)); });
        }
    }

private:
    void visitItems(const Value& list, const std::string& path, const Rebuild& rebuild) {
        const Value::Array items(list.items().begin(), list.items().end());
        const bool ofRows = !items.empty() && (items.front().isArray() || items.front().isObject());
        for (std::size_t i = 0; i < std::min(items.size(), ofRows ? 1 : kMostCells); ++i) {
            visit(items[i], fmt::format("{}/{}", path, i + 1), [&](const Value& other) {
                Value::Array changed = items;
                changed[i] = other;
                return rebuild(changed);
            });
        }
    }

    static std::vector<std::string> withAbsurdNumbers(const std::string& text) {
        std::vector<std::string> texts;
        if (text.find_first_not_of("0123456789,;") != text.npos)
            return texts;
        std::size_t from = 0;
        for (int n = 0; n < kMostListedNumbers && from < text.size(); ++n) {
            const std::size_t to = std::min(text.find_first_of(",;", from), text.size());
            for (const std::int64_t number : kAbsurdNumbers)
                texts.push_back(fmt::format("{}{}{}", text.substr(0, from), number, text.substr(to)));
            from = to + 1;
        }
        return texts;
    }
};

} // namespace

std::vector<Mutant> mutantsOf(const Value& data) {
    Mutator mutator;
    mutator.visit(data, "data", [](const Value& whole) { return whole; });
    const std::string text = data.dump();
    mutator.mutants.push_back({"cut short", text.substr(0, text.size() / 2), false, {}, "cut short"});
    return mutator.mutants;
}

std::vector<Mutant> othersIdsIn(const Value& data, const Holdings& sender, const std::string& owner,
                                const Holdings& owners) {
    std::vector<Mutant> mutants;
    for (const auto& [key, field] : data.members()) {
        const auto kind = kIdFields.find(key);
        if (kind == kIdFields.end())
            continue;
        const auto own = sender.find(kind->second);
        const auto others = owners.find(kind->second);
        if (own == sender.end() || others == owners.end())
            continue;
        const auto theirs = std::ranges::find_if(others->second, [&](auto id) { return !own->second.contains(id); });
        if (theirs == others->second.end())
            continue;
        const auto replace = [&](std::int64_t id) -> std::optional<std::int64_t> {
            if (own->second.contains(id))
                return *theirs;
            return std::nullopt;
        };
        std::optional<Value> changed;
        if (const auto id = field.isInteger() ? replace(field.toInt64()) : std::nullopt)
            changed = *id;
        else if (const auto text = field.isString() ? replaceListed(field.toString(), replace) : std::nullopt)
            changed = *text;
        if (changed) {
            mutants.push_back({fmt::format("data/{} = {} of {}", key, changed->dump(), owner),
                               Value(data).set(key, *changed).dump(), false, owner, "another player's"});
        }
    }
    return mutants;
}

} // namespace qm::drive
