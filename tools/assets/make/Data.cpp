/*
 * Prepares the server's two data files. The tables of the `static` section become an SQLite
 * database, built in memory and returned as bytes, while the entries of the `server` section are
 * merged into one JSON document. `planData` gathers both during planning, drops helper columns
 * from the rows and adds one job for each file; the jobs then work from the gathered recipes
 * alone.
 */
#include "tools/assets/Plan.h"
#include "tools/assets/make/Makers.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <sqlite3.h>

namespace qm::assets {
namespace {

/// An SQLite database in memory. A failure throws a ContentError about the recipe being written.
class Database {
public:
    Database() {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(":memory:", &opened);
        // SQLite can hand back a handle even when opening fails, and that handle must still be
        // closed, so it is owned before the result is looked at.
        handle_.reset(opened);
        if (result != SQLITE_OK)
            throw std::runtime_error("cannot open a database");
    }

    void run(const std::string& sql, const Recipe::List& values, const Recipe& source) {
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &prepared, nullptr);
        // Finalizes the statement on every way out, also when `fail` throws. `sqlite3_close`
        // refuses to close a connection that still has statements.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        // SQLite counts parameters from 1, hence the increment before each use.
        int place = 0;
        for (const Recipe& value : values)
            bind(prepared, ++place, value);
        // CREATE and INSERT return no rows, so a single step has to end in SQLITE_DONE.
        if (!prepared || sqlite3_step(prepared) != SQLITE_DONE)
            source.fail(sqlite3_errmsg(handle_.get()));
    }

    std::string bytes() const {
        sqlite3_int64 size = 0;
        // SQLite allocates this buffer, so it must go back through `sqlite3_free` once its bytes
        // are copied into the string.
        const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
            sqlite3_serialize(handle_.get(), "main", &size, 0), sqlite3_free);
        return image ? std::string(image.get(), image.get() + size) : std::string();
    }

private:
    static void bind(sqlite3_stmt* statement, int place, const Recipe& value) {
        // Whole numbers come first, or they would be stored as floating point. An absent value
        // stays unbound, which SQLite reads as NULL. SQLITE_TRANSIENT makes SQLite copy the text,
        // so the string need not live until the step.
        if (value.isWhole())
            sqlite3_bind_int64(statement, place, static_cast<sqlite3_int64>(value.number()));
        else if (value.isNumber())
            sqlite3_bind_double(statement, place, value.number());
        else if (value.present())
            sqlite3_bind_text(statement, place, value.text().c_str(), -1, SQLITE_TRANSIENT);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::string quotedName(const std::string& name, const Recipe& source) {
    // Names cannot be bound as parameters and become part of the SQL text, where a quotation mark
    // would end the name early.
    if (name.find('"') != std::string::npos)
        source.fail("a name may not hold a quotation mark: " + name);
    return '"' + name + '"';
}

void writeTable(Database& database, const std::string& name, const Recipe& rows) {
    std::vector<std::string> columns{"sysId"};
    std::string declaration = "sysId INTEGER PRIMARY KEY";
    std::string places = "?";
    // Rows need not share the same cells, so the columns are collected from all of them first. A
    // row with `name` and one with `level` give sysId, name, level, and the first row gets NULL
    // for `level`.
    for (const Recipe& row : rows.list()) {
        // Read only for the check: SQLite would give a missing INTEGER PRIMARY KEY a number of its
        // own.
        row["sysId"].integer();
        for (const auto& cell : row.members()) {
            if (std::ranges::find(columns, cell.key) != columns.end())
                continue;
            columns.push_back(cell.key);
            declaration += ", " + quotedName(cell.key, row);
            places += ", ?";
        }
    }
    const std::string table = quotedName(name, rows);
    database.run(fmt::format("CREATE TABLE {} ({})", table, declaration), {}, rows);
    for (const Recipe& row : rows.list()) {
        Recipe::List cells;
        // Keeps the order of the declaration, which the INSERT relies on because it names no
        // columns.
        for (const std::string& column : columns)
            cells.push_back(row[column]);
        database.run(fmt::format("INSERT INTO {} VALUES ({})", table, places), cells, row);
    }
}

std::vector<std::string> makeDatabase(const Recipe& tables) {
    Database database;
    for (const auto& table : tables.members())
        writeTable(database, table.key, table.value);
    return {database.bytes()};
}

Recipe withoutHelperColumns(const Content& content, const Recipe::Member& table) {
    Recipe::List rows;
    for (const Recipe& row : content.rows(Recipe(table.key).at(table.value))) {
        Recipe::Members cells = row.members();
        std::erase_if(cells, [](const Recipe::Member& cell) { return cell.key.starts_with('_'); });
        rows.push_back(Recipe(std::move(cells)).at(row));
    }
    return Recipe(std::move(rows)).at(table.value);
}

bool isBlocks(const Recipe& value) {
    // The first item decides for the whole list; an empty list counts as a plain setting.
    return value.isList() && !value.list().empty() && value.list().front().isTable();
}

/// Several files may add to one table of settings, but none may replace what another has set.
Recipe addSetting(const Recipe& settings, const Recipe::Member& setting) {
    Recipe known = settings[setting.key];
    if (!known.present())
        return settings.with(setting.key, setting.value);
    // Only two tables can be merged. If one file sets `a` and another `b` under the same key, both
    // are kept; a second `a` that is no table fails, even with an equal value.
    if (!known.isTable() || !setting.value.isTable())
        setting.value.fail(fmt::format("{} is also at {}", setting.key, known.where()));
    for (const auto& inner : setting.value.members())
        known = addSetting(known, inner);
    return settings.with(setting.key, known);
}

} // namespace

void planData(Plan& plan) {
    const Content& content = plan.content();
    Recipe tables = Recipe::Members{};
    for (const auto& table : content.section("static"))
        plan.problems().guard(table.key,
                              [&] { tables = tables.with(table.key, withoutHelperColumns(content, table)); });
    plan.add({{Plan::kServerData + "static.db"}, tables, makeDatabase});

    Recipe held = Recipe::Members{};
    for (const auto& entry : content.section("server")) {
        plan.problems().guard(entry.key, [&] {
            // `held` is replaced only after the call returns, so an entry that fails halfway
            // leaves none of its settings behind.
            held = isBlocks(entry.value) ? held.with(entry.key, withoutHelperColumns(content, entry))
                                         : addSetting(held, entry);
        });
    }
    plan.add({{Plan::kServerData + "server.json"}, held, [](const Recipe& all) { return std::vector{all.json()}; }});
}

} // namespace qm::assets
