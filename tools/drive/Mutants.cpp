#include "tools/drive/Mutants.h"

#include <fmt/format.h>

#include <functional>

namespace qm::drive {
namespace {

constexpr std::int64_t kAbsurdNumbers[] = {-7, 2'000'000'000, 9'000'000'000'000'000'000};
constexpr std::size_t kMostCells = 24;
constexpr int kMostListedNumbers = 3;

/// Gives the whole message with one part replaced.
using Rebuild = std::function<Value(const Value&)>;

class Mutator {
public:
    std::vector<Mutant> mutants;

    void visit(const Value& part, const std::string& path, const Rebuild& rebuild) {
        const auto add = [&](const Value& other, bool absurd = false) {
            mutants.push_back({fmt::format("{} = {}", path, other.dump()), rebuild(other).dump(), absurd});
        };
        add({});
        add(part.isString() ? Value::row(1) : Value("%s%n,;x"));
        if (part.isNumber()) {
            add(0);
            for (const std::int64_t number : kAbsurdNumbers)
                add(number, true);
        } else if (part.isString()) {
            add("");
            for (const std::string& text : withAbsurdNumbers(part.toString()))
                add(text, true);
        } else if (part.isArray()) {
            add(Value::array());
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
    mutator.mutants.push_back({"cut short", text.substr(0, text.size() / 2)});
    return mutator.mutants;
}

} // namespace qm::drive
