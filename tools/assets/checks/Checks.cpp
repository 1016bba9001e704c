/*
 * Runs the checks one after another until the plan holds an error, and gives them two shared
 * readers of content. `rowsById` turns a table into a map for lookups, and `groupsOf` parses a
 * cell that packs several numbers. What a check finds goes into the plan's problems, not into a
 * return value.
 */
#include "tools/assets/checks/Checks.h"

#include <algorithm>
#include <charconv>

namespace qm::assets {
namespace {

struct Check {
    const char* subject;
    void (*run)(Plan&);
};

constexpr Check kChecks[] = {
    {"the declared checks", checkDeclaredRules},
    {"the grades of heroes", checkGrades},
    {"the recipes of equipment", checkRecipes},
    {"the timing of battles", checkBattleTiming},
};

} // namespace

void runChecks(Plan& plan) {
    // After an error, what depends on the faulty entry would only be reported again.
    for (const Check& check : kChecks)
        if (plan.problems().errors.empty())
            plan.problems().guard(check.subject, [&] { check.run(plan); });
}

std::map<int, Recipe> rowsById(const Plan& plan, const std::string& table) {
    std::map<int, Recipe> rows;
    const Recipe::Members tables = plan.content().section("static");
    if (std::ranges::find(tables, table, &Recipe::Member::key) != tables.end())
        for (const Recipe& row : plan.content().rows(table))
            rows.emplace(row["sysId"].integer(), row);
    return rows;
}

std::vector<std::vector<int>> groupsOf(const Recipe& cell) {
    std::vector<std::vector<int>> groups;
    // An absent cell reads as "0" too, so a row may leave the column out.
    if (cell.text("0") == "0")
        return groups;
    for (const std::string& group : split(cell.text(), ";")) {
        std::vector<int> numbers;
        for (const std::string& field : split(group, ",")) {
            // `from_chars` stops at the first character it cannot use, so "12x" ends before `end`
            // and fails.
            const char* end = field.data() + field.size();
            if (std::from_chars(field.data(), end, numbers.emplace_back()).ptr != end)
                cell.fail("\"" + field + "\" is no whole number");
        }
        // Callers count on at least one number in each group, as `checkReferences` does when it
        // cuts a group to its first id.
        if (!numbers.empty())
            groups.push_back(std::move(numbers));
    }
    return groups;
}

} // namespace qm::assets
