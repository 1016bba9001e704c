/*
 * Runs one query at a time over a database connection and hands out the cells of the row it stands
 * on. The calls have an order: `select` prepares the query, `columnIndex` can then find columns,
 * and each `step` moves to the next row, whose cells `whole`, `real` and `text` read. Both handles
 * belong to smart pointers, so they are released even when `fail` throws.
 */
#include "rules/tables/TableReader.h"

#include "util/Numbers.h"
#include "util/Text.h"

#include <sqlite3.h>

#include <stdexcept>

namespace qm {

TableReader::TableReader(const std::filesystem::path& file)
    : database_(nullptr, sqlite3_close), query_(nullptr, sqlite3_finalize) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand back a connection even when opening fails. It is owned before the result is
    // checked, so that `fail` can read its message and it still gets closed.
    database_.reset(database);
    if (result != SQLITE_OK) {
        fail();
    }
}

bool TableReader::has(std::string_view table) const {
    return sqlite3_table_column_metadata(database_.get(), nullptr, std::string(table).c_str(), nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void TableReader::select(std::string_view table) {
    query_.reset();
    const std::string sql = "SELECT * FROM " + std::string(table);
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &query, nullptr) != SQLITE_OK) {
        fail();
    }
    query_.reset(query);
}

bool TableReader::step() {
    const int result = sqlite3_step(query_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        fail();
    }
    return result == SQLITE_ROW;
}

int TableReader::columnIndex(std::string_view name) const {
    for (int index = 0; index < sqlite3_column_count(query_.get()); ++index) {
        if (equalsIgnoringCase(sqlite3_column_name(query_.get(), index), name)) {
            return index;
        }
    }
    return kAbsent;
}

std::int64_t TableReader::whole(int index) const {
    return sqlite3_column_int64(query_.get(), index);
}

double TableReader::real(int index) const {
    return sqlite3_column_double(query_.get(), index);
}

void TableReader::text(int index, std::string& field) const {
    // The type is checked before the text is asked for, since that request may convert the value.
    // The byte count comes last, because it must describe the converted text. A NULL yields no
    // bytes and leaves the field untouched.
    sqlite3_value* value = sqlite3_column_value(query_.get(), index);
    if (sqlite3_value_type(value) == SQLITE_FLOAT) {
        // SQLite would write the empty list 0 as "0.0".
        field = numberText(sqlite3_value_double(value));
    } else if (const unsigned char* bytes = sqlite3_value_text(value)) {
        field.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
}

void TableReader::fail() const {
    throw std::runtime_error(sqlite3_errmsg(database_.get()));
}

} // namespace qm
