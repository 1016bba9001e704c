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

/// A field of requests that names something of the sender's, in every action whose name begins with `actions`.
struct IdField {
    std::string_view field;
    std::string_view kind;
    std::string_view actions = "";
    bool mustBeRefused = true;
};

constexpr IdField kIdFields[] = {
    {"memberId", "member"},
    {"memberId", "helper", "sea."},
    {"playerCardId", "card"},
    {"cardId", "card"},
    {"cardIds", "card"},
    {"positions", "card"},
    {"leader", "card"},
    {"lineup", "card", "shake.save_team"},
    {"ids", "card", "sea.calccard"},
    {"playerPropsId", "prop"},
    {"playerPropsIds", "prop"},
    {"playerEquipIds", "equip"},
    {"rivalMemberId", "rival"},
    {"friendIds", "friend", "friend.delete"},
    {"friendIds", "friend", "friend.sendgifts"},
    {"friendIds", "asker", "friend.operate", false},
    {"messageId", "mail"},
    {"messageIds", "mail"},
    {"playerGiftBoxId", "gift box"},
    {"companyId", "company", "msglogin."},
    {"playerCompanyId", "colleague"},
    // A pending list: what is no longer pending there is passed over.
    {"memberIds", "applicant", "company.add_player", false},
};

/// Fields in which no number is absurd: the server reads them not at all, or passes over an id that is no longer
/// pending, as an application or a friend's request may lapse while the list is shown.
constexpr std::pair<std::string_view, std::string_view> kAnyNumber[] = {
    {"friend.add", "type"},
    {"friend.sendgifts", "giftId"}, // the friend gets his own wish
    {"friend.operate", "friendIds"},
    {"company.add_player", "memberIds"},
    {"ranking.detail", "rank"}, // an entry's id is its place
    {"home.head", "pic"},       // the picture is the chosen card's
    {"chat.send", "value"},     // looked up on the private channel alone, which refuses a member who is none
    {"tran.buy", "price"},      // any price but the deal price is answered with the market's move
    {"tran.sell", "price"},
    {"pay.finish", "result"}, // the device's own code, which the order only records
    // A fighter's health left above what he carried in is not believed.
    {"sea.result", "cards/1/2"},
    {"sea.result", "helper/1/2"},
    {"sea.result", "npccards/1/2"},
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

std::vector<Mutant> mutantsOf(std::string_view action, const Value& data) {
    Mutator mutator;
    mutator.visit(data, "data", [](const Value& whole) { return whole; });
    for (const auto& [anyIn, field] : kAnyNumber) {
        for (Mutant& mutant : mutator.mutants) {
            if (action == anyIn && mutant.change.starts_with(fmt::format("data/{} = ", field)))
                mutant.absurd = false;
        }
    }
    const std::string text = data.dump();
    mutator.mutants.push_back({"cut short", text.substr(0, text.size() / 2), false, {}, "cut short"});
    return mutator.mutants;
}

std::vector<Mutant> othersIdsIn(std::string_view action, const Value& data, const Holdings& sender,
                                const std::string& owner, const Holdings& owners) {
    std::vector<Mutant> mutants;
    for (const IdField& named : kIdFields) {
        const Value& field = data[named.field];
        const auto own = sender.find(named.kind);
        const auto others = owners.find(named.kind);
        if (!action.starts_with(named.actions) || field.isNull() || own == sender.end() || others == owners.end())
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
        if (const auto number = field.isInteger() ? replace(field.toInt64()) : std::nullopt)
            changed = *number;
        else if (const auto text = field.isString() ? replaceListed(field.toString(), replace) : std::nullopt)
            changed = *text;
        if (changed) {
            mutants.push_back({fmt::format("data/{} = {} of {}", named.field, changed->dump(), owner),
                               Value(data).set(named.field, *changed).dump(), false, owner, "another player's",
                               named.mustBeRefused});
        }
    }
    return mutants;
}

} // namespace qm::drive
