/*
 * Judges tables by rules that the content itself declares: a `check` entry can ask for gapless
 * numbering, for ids that exist in another table, for files that something makes and for
 * conditions that hold in each row. `checkDeclaredRules` guards each entry separately, and
 * `checkTable` applies what the entry asks for. Files are looked up in the plan, so the jobs must
 * have been added before this runs.
 */
#include "tools/assets/checks/Checks.h"
#include "tools/assets/recipe/Formula.h"

#include <fmt/format.h>
#include <set>

namespace qm::assets {
namespace {

void checkNumbering(const Recipe& first, const Recipe::List& rows) {
    // Sorting by id makes the order of the rows irrelevant. Counting from 1, the ids 1, 2, 4 fail
    // at 4, where 3 should stand.
    std::map<int, Recipe> byId;
    for (const Recipe& row : rows)
        byId.emplace(row["sysId"].integer(), row);
    int expected = first.integer();
    for (const auto& [id, row] : byId) {
        if (id != expected)
            row.fail(fmt::format("row {} stands where row {} should", id, expected));
        ++expected;
    }
}

/// With `pairs`, only the first number of each group is an id.
void checkReferences(const Content& content, const Recipe& references, const Recipe::List& rows, bool pairs) {
    for (const auto& reference : references.members()) {
        // 0 means no reference, so it passes whatever table is named.
        std::set<int> known{0};
        for (const Recipe& target : content.rows(reference.value))
            known.insert(target["sysId"].integer());
        for (const Recipe& row : rows) {
            for (std::vector<int> ids : groupsOf(row[reference.key])) {
                // The loop copies each group because this line cuts it. With `pairs`, "5,2;7,1"
                // looks up 5 and 7; without it, all four numbers. No group is empty, so the resize
                // never adds a 0.
                ids.resize(pairs ? 1 : ids.size());
                for (const int id : ids)
                    if (!known.contains(id))
                        row.fail(
                            fmt::format("`{}` names {}, which {} lacks", reference.key, id, reference.value.text()));
            }
        }
    }
}

void checkTable(const Plan& plan, const Recipe& check, const Recipe::List& rows) {
    if (check["numberedFrom"].present())
        checkNumbering(check["numberedFrom"], rows);
    checkReferences(plan.content(), check["ids"], rows, false);
    checkReferences(plan.content(), check["pairs"], rows, true);
    const Recipe::List files = check["files"].list();
    const Recipe::List rules = check["rules"].list();
    for (const Recipe& row : rows) {
        for (const Recipe& pattern : files)
            if (const std::string file = interpolate(pattern, row).text();
                !file.empty() && !plan.recipeOf(Plan::kAssets + file).present())
                row.fail("nothing makes " + file);
        for (const Recipe& rule : rules)
            if (!evaluate(rule, row).flag())
                row.fail(fmt::format("the row breaks the rule \"{}\" of {}", rule.text(), rule.where()));
    }
}

} // namespace

void checkDeclaredRules(Plan& plan) {
    for (const auto& check : plan.content().section("check")) {
        plan.problems().guard(check.key, [&] {
            // Once the known keys are taken out, whatever is left is unread, so a misspelled key
            // is reported instead of being ignored.
            check.value.without({"numberedFrom", "ids", "pairs", "files", "rules"}).clone().requireAllRead();
            checkTable(plan, check.value, plan.content().rows(Recipe(check.key).at(check.value)));
        });
    }
}

} // namespace qm::assets
