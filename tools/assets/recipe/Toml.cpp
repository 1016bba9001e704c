#include "tools/assets/recipe/Toml.h"

#include <algorithm>
#include <fmt/format.h>
#include <toml++/toml.h>

namespace qm::assets {
namespace {

Recipe convert(const toml::node& node, const std::string& fileName);

Recipe::Members membersAsWritten(const toml::table& table, const std::string& fileName) {
    std::vector<const toml::key*> keys;
    for (const auto& [key, value] : table)
        keys.push_back(&key);
    std::ranges::stable_sort(keys, [](auto* a, auto* b) { return a->source().begin < b->source().begin; });
    Recipe::Members members;
    for (const toml::key* key : keys)
        members.push_back({std::string(key->str()), convert(*table.get(*key), fileName)});
    return members;
}

Recipe convert(const toml::node& node, const std::string& fileName) {
    const std::string where = fmt::format("{}:{}", fileName, node.source().begin.line);
    if (const auto* table = node.as_table())
        return Recipe(membersAsWritten(*table, fileName)).at(where);
    if (const auto* array = node.as_array()) {
        Recipe::List items;
        for (const toml::node& item : *array)
            items.push_back(convert(item, fileName));
        return Recipe(std::move(items)).at(where);
    }
    if (const auto* text = node.as_string())
        return Recipe(text->get()).at(where);
    if (const auto* flag = node.as_boolean())
        return Recipe::boolean(flag->get()).at(where);
    if (const auto number = node.value<double>())
        return Recipe(*number).at(where);
    Recipe().at(where).fail("write dates, times and very large numbers as texts");
}

} // namespace

Recipe parseToml(std::string_view text, const std::string& fileName) {
    try {
        return convert(toml::parse(text), fileName);
    } catch (const toml::parse_error& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.source().begin.line, error.description()));
    }
}

} // namespace qm::assets
