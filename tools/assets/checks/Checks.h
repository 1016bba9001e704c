#pragma once

#include "tools/assets/Plan.h"

#include <map>
#include <vector>

namespace qm::assets {

/// Refuses data that the game could not use, by adding errors to the plan.
void runChecks(Plan& plan);

/// The rows of a table by their `sysId`; none when the content has no such table.
std::map<int, Recipe> rowsById(const Plan& plan, const std::string& table);

/// The numbers of a cell such as "1,2;3,4", group by group. "0" holds no group.
std::vector<std::vector<int>> groupsOf(const Recipe& cell);

// A feature whose rules the [check] sections cannot express declares its function here, defines it in a file of its
// own, and lists it in Checks.cpp. It reports a mistake with Recipe::fail.
void checkDeclaredRules(Plan& plan);
void checkGrades(Plan& plan);
void checkRecipes(Plan& plan);
void checkBattleTiming(Plan& plan);

} // namespace qm::assets
