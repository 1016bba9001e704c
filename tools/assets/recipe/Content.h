#pragma once

#include "tools/assets/recipe/Recipe.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm::assets {

/// All content files, with the means to unfold what they abbreviate: presets, formulas, families and blocks of rows.
/// Every mistake is a ContentError.
class Content {
public:
    /// Reads every .toml file under `folder`, in the order of their paths.
    static Content read(const std::filesystem::path& folder);
    /// Adds one file. Those named text/... hold nothing but texts.
    void add(const std::string& fileName, std::string_view text);

    /// The members of one section ("picture", "static", ...) over all files.
    Recipe::Members section(std::string_view name) const;

    /// The rows of a static, server or draft table over all files, helper columns included.
    const Recipe::List& rows(const Recipe& tableName) const;

    /// The sets of variables that `from`, `rows`, `each` and `range` span, less those that `when` turns down.
    /// A recipe with none of these keys has one.
    Recipe::List family(const Recipe& recipe, const Recipe& variables = {}) const;

    /// `recipe` with its presets merged in, its formulas worked out and the families inside its lists unfolded.
    /// The result shares no table with anything else.
    Recipe expand(const Recipe& recipe, const Recipe& variables) const;

private:
    Recipe withVariablesOf(const Recipe& recipe, const Recipe& variables) const;
    Recipe pickRow(const Recipe& recipe, const Recipe& variables) const;
    Recipe joinFamily(const Recipe& recipe, const Recipe& variables) const;
    Recipe expandTable(const Recipe& recipe, const Recipe& variables) const;
    void appendRows(const Recipe& block, Recipe::List& rows) const;

    std::map<std::string, Recipe::Members, std::less<>> sections_;
    std::map<std::string, Recipe> presets_;
    mutable std::map<std::string, Recipe::List> tables_;
    /// The tables and presets being unfolded, to catch one that is made from itself.
    mutable std::set<std::string> unfolding_;
};

} // namespace qm::assets
