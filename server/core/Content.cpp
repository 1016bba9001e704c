/*
 * Loads the static tables, the settings and the HTTP files from one folder, and can later rewrite
 * cells of the data file that is served. That file goes by a name made from its own bytes, so
 * `dbVer` and the file's key in `files` have to change together. `load` comes first, since
 * `setCells` finds the file by the current `dbVer`.
 */
#include "server/core/Content.h"

#include "platform/core/Files.h"
#include "platform/zq/Md5.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace qm::server {
namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& path) {
    auto bytes = readFile(path);
    return bytes ? std::move(*bytes) : throw std::runtime_error("cannot read " + path.string());
}

} // namespace

Content Content::load(const fs::path& folder) {
    Content content;
    std::string dataFile = readWhole(folder / "static.db");
    if (const auto problem = content.data.fun_LoadData(folder / "static.db"))
        throw std::runtime_error((folder / "static.db").string() + ": " + *problem);
    content.data.fun_ParseData();
    content.dbVer = versionOf(dataFile);
    content.files['/' + content.dataFileName()] = std::move(dataFile);

    // Text that does not parse becomes null, and so fails the same check as JSON that is not an
    // object.
    content.settings = Value::tryParse(readWhole(folder / "server.json")).value_or(Value());
    if (!content.settings.isObject())
        throw std::runtime_error((folder / "server.json").string() + " is not a JSON object");

    // Without an "http" folder the walk is empty instead of throwing.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "http", absent)) {
        if (entry.is_regular_file())
            content.files['/' + entry.path().lexically_relative(folder / "http").string()] = readWhole(entry);
    }
    return content;
}

void Content::setCells(std::string_view table, std::string_view column, const std::map<int, std::string>& cells) {
    const auto served = files.find('/' + dataFileName());
    std::string& bytes = served->second;
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    const auto fail = [&](std::string_view what) {
        throw std::runtime_error(fmt::format("the static data file: {}: {}", what, sqlite3_errmsg(database.get())));
    };
    // SQLite owns and frees the copy that it is given.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    if (sqlite3_deserialize(database.get(), "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
        fail("cannot be read");
    // The table and the column are the program's own; the values are bound.
    const std::string update = fmt::format("UPDATE \"{}\" SET \"{}\" = ?1 WHERE sysId = ?2", table, column);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database.get(), update.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        fail(update);
    // Made after `database` and so finalised before it: `sqlite3_close` refuses a connection that
    // still has statements.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (const auto& [sysId, text] : cells) {
        sqlite3_bind_text(statement.get(), 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(statement.get(), 2, sysId);
        // An id without a row changes nothing and still ends with SQLITE_DONE, so it is no error.
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            fail(update);
        sqlite3_reset(statement.get());
    }
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> written(sqlite3_serialize(database.get(), "main", &size, 0),
                                                                  sqlite3_free);
    if (!written)
        fail("cannot be written");
    std::string changed(reinterpret_cast<const char*>(written.get()), static_cast<std::size_t>(size));
    // A failure above leaves the old file served under its old name. The old entry goes before the
    // new one comes: when the bytes are unchanged both names are equal, and erasing last would
    // drop the new file.
    files.erase(served);
    dbVer = versionOf(changed);
    files['/' + dataFileName()] = std::move(changed);
}

int versionOf(std::string_view bytes) {
    // Seven hex digits give at most 268435455, which fits a 32-bit int even after the 1 is added;
    // eight could overflow it. A digest that starts with "000000a" gives 11, and so the name
    // "11.mp3".
    return 1 + std::stoi(zq::md5::get(bytes).substr(0, 7), nullptr, 16);
}

} // namespace qm::server
