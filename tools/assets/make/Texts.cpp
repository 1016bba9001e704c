/*
 * Turns the nested text tables of the content into one flat language.json, keyed by dotted paths
 * and sorted by key because they pass through a map.
 */
#include "tools/assets/Plan.h"
#include "tools/assets/make/Makers.h"

#include <fmt/format.h>

namespace qm::assets {
namespace {

constexpr int kDefaultSize = 20;

using Texts = std::map<std::string, Recipe>;

// "Hello" becomes content "Hello" with size 20, and ["Hello", 32] sets size 32.
Recipe recordOf(const Recipe& entry) {
    if (entry.isList() && entry.list().size() != 2)
        entry.fail("a text is \"words\" or [\"words\", size]");
    const std::string content = entry.isList() ? entry.list()[0].text() : entry.text();
    const int size = entry.isList() ? entry.list()[1].integer() : kDefaultSize;
    return Recipe().with("content", content).with("size", size).at(entry);
}

void collect(const std::string& key, const Recipe& entry, Texts& texts, Problems& problems) {
    if (entry.isTable()) {
        // A table `menu` that holds `start` gives the key menu.start.
        for (const auto& member : entry.members())
            collect(key + "." + member.key, member.value, texts, problems);
        return;
    }
    problems.guard(key, [&] {
        const Recipe record = recordOf(entry);
        // emplace() leaves a known key alone, so `first` is the older record if there is one. A
        // repeat with the same content and size passes silently; a different one warns, and the
        // first stays.
        const Recipe& first = texts.emplace(key, record).first->second;
        if (first.json() != record.json())
            problems.warnings.push_back(fmt::format("{}: text {} is also at {}", entry.where(), key, first.where()));
    });
}

} // namespace

void planTexts(Plan& plan) {
    Texts texts;
    for (const auto& entry : plan.content().section("text"))
        collect(entry.key, entry.value, texts, plan.problems());
    Recipe::Members table;
    for (const auto& [key, record] : texts)
        table.push_back({key, record});
    plan.add({{Plan::kAssets + "language.json"}, table, [](const Recipe& all) { return std::vector{all.json()}; }});
}

} // namespace qm::assets
