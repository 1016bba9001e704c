/*
 * Collects the sections of all content files and unfolds them on demand. add() sorts a file's
 * members into sections_ and presets_; rows(), family() and expand() then call one another, since
 * a table may draw on another table, a recipe may inherit presets, and both may hold formulas.
 * Variables travel down as a recipe table. Finished tables are kept in tables_, so all files must
 * be added before rows() is first called.
 */
#include "tools/assets/recipe/Content.h"

#include "tools/assets/Disk.h"
#include "tools/assets/recipe/Formula.h"
#include "tools/assets/recipe/Toml.h"

#include <algorithm>
#include <fmt/format.h>

namespace qm::assets {
namespace {

struct Section {
    std::string_view name;
};

constexpr Section kSections[] = {{"preset"},   {"picture"}, {"servedPicture"}, {"sheet"},  {"font"},  {"particles"},
                                 {"skeleton"}, {"sound"},   {"static"},        {"server"}, {"draft"}, {"check"}};

/// Marks a name as being unfolded for as long as it lives.
class Unfolding {
public:
    // The kind is part of the name, so a table and a preset may share one. If the constructor
    // throws, its destructor does not run, and the name stays until the outer holder erases it.
    Unfolding(std::set<std::string>& names, std::string_view kind, const Recipe& name)
        : names_(names), name_(fmt::format("{} {}", kind, name.text())) {
        if (!names_.insert(name_).second)
            name.fail(name_ + " is made from itself");
    }
    Unfolding(const Unfolding&) = delete;
    Unfolding& operator=(const Unfolding&) = delete;
    ~Unfolding() { names_.erase(name_); }

private:
    std::set<std::string>& names_;
    std::string name_;
};

Recipe::List oneOrMany(const Recipe& value) {
    return value.isText() ? Recipe::List{value} : value.list();
}

Recipe::List writtenRows(const Recipe& block) {
    const std::vector<std::string> columns = split(block["columns"].text());
    Recipe::List rows;
    for (const Recipe& cells : block["rows"].list()) {
        if (cells.list().size() != columns.size())
            cells.fail(fmt::format("{} cells for {} columns", cells.list().size(), columns.size()));
        Recipe::Members row;
        for (const Recipe& cell : cells.list())
            row.push_back({columns[row.size()], cell});
        rows.push_back(Recipe(std::move(row)).at(cells));
    }
    return rows;
}

Recipe::List listedItems(const Recipe& each) {
    Recipe::List items;
    for (const Recipe& item : each.list()) {
        // ["a", "b"] gives {it: "a", i: 1} and {it: "b", i: 2}. A table keeps its own members,
        // except that `i` is replaced.
        const Recipe named = item.isTable() ? item : Recipe().with("it", item);
        items.push_back(named.with("i", static_cast<double>(items.size() + 1)));
    }
    return items;
}

Recipe::List countedItems(const Recipe& range) {
    if (range.list().size() != 2)
        range.fail("`range` is [first, last]");
    Recipe::List items;
    // Both ends count: [2, 4] gives n = 2, 3 and 4, while [3, 2] gives no items and so an empty
    // family.
    for (int n = range.list()[0].integer(); n <= range.list()[1].integer(); ++n)
        items.push_back(Recipe().with("n", n));
    return items;
}

// `inner` varies fastest and wins where both sides have the same name. An empty side leaves no
// pairs.
Recipe::List product(const Recipe::List& outer, const Recipe::List& inner) {
    Recipe::List pairs;
    for (const Recipe& first : outer)
        for (const Recipe& second : inner)
            pairs.push_back(first.with(second));
    return pairs;
}

/// What `previous` stands for in the first row of a block.
Recipe zeroRow(const Recipe& block) {
    // Only `set` columns get a zero, so in the first row a formula may read previous.total if
    // `set` makes total, but no other column.
    Recipe row;
    for (const auto& column : block["set"].members())
        row = row.with(column.key, 0.0);
    return row;
}

} // namespace

Content Content::read(const std::filesystem::path& folder) {
    // Directory iteration has no fixed order. The set sorts the paths, which settles the order of
    // members and rows.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".toml")
            files.insert(entry.path());
    Content content;
    for (const auto& file : files)
        content.add(file.lexically_relative(folder).generic_string(), readFile(file));
    return content;
}

void Content::add(const std::string& fileName, std::string_view text) {
    Recipe file = parseToml(text, "content/" + fileName);
    const bool holdsTexts = fileName.starts_with("text/");
    if (holdsTexts)
        file = Recipe().with("text", file);
    for (const auto& section : file.members()) {
        if (!holdsTexts)
            choose(kSections, Recipe(section.key).at(section.value));
        std::ranges::copy(section.value.members(), std::back_inserter(sections_[section.key]));
    }
    const Recipe presets = file["preset"];
    for (const auto& preset : presets.members())
        if (const auto [first, added] = presets_.emplace(preset.key, preset.value); !added)
            preset.value.fail(fmt::format("preset {} is also at {}", preset.key, first->second.where()));
}

Recipe::Members Content::section(std::string_view name) const {
    const auto found = sections_.find(name);
    return found == sections_.end() ? Recipe::Members{} : found->second;
}

const Recipe::List& Content::rows(const Recipe& tableName) const {
    const std::string name = tableName.text();
    if (const auto known = tables_.find(name); known != tables_.end())
        return known->second;
    const Unfolding unfolding(unfolding_, "table", tableName);
    Recipe::List all;
    bool declared = false;
    for (const char* kind : {"static", "server", "draft"}) {
        for (const auto& table : section(kind)) {
            if (table.key != name)
                continue;
            declared = true;
            for (const Recipe& block : table.value.list())
                appendRows(block, all);
        }
    }
    if (!declared)
        tableName.fail("there is no table " + name);
    // Stored only when complete, so a table that needs itself meets the Unfolding guard and not
    // half its rows. References handed out stay valid because a std::map never moves its elements.
    return tables_[name] = std::move(all);
}

void Content::appendRows(const Recipe& block, Recipe::List& rows) const {
    const Recipe unknown = block.without({"columns", "rows", "from", "each", "range", "when", "with", "set"});
    // clone() drops the read marks, so any key left after the known ones fails here, even if it
    // has been read before.
    unknown.clone().requireAllRead();
    const std::vector<std::string> columns = split(block["columns"].text(""));
    const Recipe computed = block["set"];
    Recipe previous = zeroRow(block);
    // The family is complete before the first row is made, so `when`, `each` and `range` cannot
    // use `previous`.
    for (const Recipe& member : family(block)) {
        Recipe variables = withVariablesOf(block, member.with("previous", previous));
        Recipe row;
        for (const std::string& column : columns)
            row = row.with(column, evaluate(Recipe(column).at(block), variables));
        // Each computed cell joins the variables at once, so later ones can use it: with n = 3, a
        // = "{n * 2}" gives 6 and then b = "{a + 1}" gives 7.
        for (const auto& column : computed.members()) {
            const Recipe cell = expand(column.value, variables);
            row = row.with(column.key, cell);
            variables = variables.with(column.key, cell);
        }
        previous = row.at(block["rows"].present() ? member : block);
        rows.push_back(previous);
    }
}

// Starts from one set, the caller's variables, and multiplies: two rows from `from` and a `range`
// of [1, 3] give six sets. `each` and `range` are expanded with the caller's variables alone, so
// they cannot depend on a row. An absent `when` counts as true.
Recipe::List Content::family(const Recipe& recipe, const Recipe& variables) const {
    Recipe::List members{variables};
    if (recipe["from"].present())
        members = product(members, rows(recipe["from"]));
    if (recipe["rows"].present())
        members = product(members, writtenRows(recipe));
    if (recipe["each"].present())
        members = product(members, listedItems(expand(recipe["each"], variables)));
    if (recipe["range"].present())
        members = product(members, countedItems(expand(recipe["range"], variables)));
    std::erase_if(members, [&](const Recipe& member) { return !interpolate(recipe["when"], member).flag(true); });
    return members;
}

Recipe Content::withVariablesOf(const Recipe& recipe, const Recipe& variables) const {
    Recipe all = variables;
    const Recipe own = recipe["with"];
    for (const auto& variable : own.members())
        all = all.with(variable.key, expand(variable.value, all));
    return all;
}

Recipe Content::expand(const Recipe& recipe, const Recipe& variables) const {
    if (recipe.isTable() && recipe["pick"].present())
        return pickRow(recipe, variables);
    if (recipe.isTable())
        return recipe["join"].present() ? joinFamily(recipe, variables) : expandTable(recipe, variables);
    // The clone gives the result read marks of its own, for a formula may return a table that
    // cached rows also hold.
    if (!recipe.isList())
        return interpolate(recipe, variables).clone();
    Recipe::List items;
    // A table in a list becomes as many items as its family has members, none if `when` refuses
    // them all. Other items are expanded once.
    for (const Recipe& item : recipe.list())
        for (const Recipe& member : item.isTable() ? family(item, variables) : Recipe::List{variables})
            items.push_back(expand(item, member));
    return Recipe(std::move(items)).at(recipe);
}

Recipe Content::pickRow(const Recipe& recipe, const Recipe& variables) const {
    // The first fitting row wins, and its members hide variables of the same name. The condition
    // needs braces: a plain non-empty text counts as true.
    for (const Recipe& row : rows(recipe["from"]))
        if (interpolate(recipe["pick"], variables.with(row)).flag())
            return row.clone();
    recipe.fail(fmt::format("no row of {} fits {}", recipe["from"].text(), recipe["pick"].text()));
}

Recipe Content::joinFamily(const Recipe& recipe, const Recipe& variables) const {
    std::vector<std::string> items;
    for (const Recipe& member : family(recipe, variables))
        items.push_back(interpolate(recipe["item"], member).text());
    // Item "{n}" with range [1, 3] and join "+" gives the text 1+2+3, which is not worked out any
    // further. An empty family gives `otherwise`, or 0.
    const std::string text = fmt::format("{}", fmt::join(items, recipe["join"].text()));
    return Recipe(items.empty() ? recipe["otherwise"].text("0") : text).at(recipe);
}

Recipe Content::expandTable(const Recipe& recipe, const Recipe& variables) const {
    const Recipe inner = withVariablesOf(recipe, variables);
    Recipe inherited;
    // Presets are expanded with this table's variables. Members are replaced whole, not merged: a
    // later preset beats an earlier one, and the table's own members beat both.
    for (const Recipe& pattern : oneOrMany(recipe["like"])) {
        const Recipe name = interpolate(pattern, inner);
        const auto preset = presets_.find(name.text());
        if (preset == presets_.end())
            name.fail("there is no preset " + name.text());
        const Unfolding unfolding(unfolding_, "preset", name);
        inherited = inherited.with(expand(preset->second, inner));
    }
    const Recipe written = recipe.without({"like", "with", "from", "columns", "rows", "each", "range", "when"});
    Recipe::Members own;
    for (const auto& member : written.members())
        own.push_back({member.key, expand(member.value, inner)});
    return inherited.with(Recipe(std::move(own)).at(recipe));
}

} // namespace qm::assets
