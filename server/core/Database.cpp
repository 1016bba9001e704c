/*
 * Keeps pages as rows of one SQLite table. Reads and writes go through `run`, which takes a
 * compiled statement from `statement`, binds its texts, copies the rows out and leaves errors to
 * `fail`, which throws. A `Transaction` works on the same connection, so it covers what `read` and
 * `write` do while it is open.
 */
#include "server/core/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace qm::server {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another server that works on the same file.
constexpr int kBusyMilliseconds = 5000;

/// The state holds password hashes: its files are for their owner alone. SQLite gives its journals the mode of the
/// database's file, so that file is made first, and a file of an earlier start is closed to others.
void keepPrivate(const fs::path& file) {
    if (const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600); descriptor >= 0)
        ::close(descriptor);
    // The mode given to `::open` counts only for a file that it creates, so an older one of mode
    // 0644 becomes 0600 here. A journal that does not exist is passed over.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::permissions(file.string() + suffix, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                        ignored);
    }
}

sqlite3* open(const fs::path& file) {
    if (!file.empty())
        keepPrivate(file);
    sqlite3* connection = nullptr;
    // A connection that did not open still tells why, at its first statement.
    sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    return connection;
}

} // namespace

Database::Transaction::Transaction(Database& database) : database_(database) {
    // Takes the write lock at the start, waiting for it up to the busy timeout, so that a
    // transaction that has already read is not turned away when it comes to write.
    database_.run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Autocommit is off only while a transaction is open, so after a commit there is nothing to
    // undo, and after a failed one there may be. `run` could throw, which a destructor must not.
    if (!sqlite3_get_autocommit(database_.connection_.get()))
        sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    database_.run("COMMIT");
}

Database::Database(const std::filesystem::path& file) : file_(file), connection_(open(file), sqlite3_close) {
    if (sqlite3_errcode(connection_.get()) != SQLITE_OK)
        fail();
    sqlite3_busy_timeout(connection_.get(), kBusyMilliseconds);
    run("PRAGMA journal_mode = WAL");
    // In WAL mode this syncs the log at each commit, and the promise of `Transaction::commit`
    // rests on it.
    run("PRAGMA synchronous = FULL");
    run("CREATE TABLE IF NOT EXISTS pages (kind TEXT NOT NULL, key TEXT NOT NULL, body TEXT NOT NULL,"
        " day INTEGER NOT NULL, PRIMARY KEY (kind, key))");
}

std::optional<Database::Page> Database::read(std::string_view kind, std::string_view key) {
    auto rows = run("SELECT body, day FROM pages WHERE kind = ? AND key = ?", {kind, key});
    if (rows.empty())
        return std::nullopt;
    return Page{std::move(rows[0][0]), std::stoi(rows[0][1])};
}

void Database::write(std::string_view kind, std::string_view key, const Page& page) {
    // Updating in place keeps the row's rowid, and with it the order that `keys` gives; replacing
    // the row would move it to the end.
    run("INSERT INTO pages VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body, day = excluded.day",
        {kind, key, page.body, std::to_string(page.day)});
}

std::vector<std::string> Database::keys(std::string_view kind) {
    std::vector<std::string> keys;
    for (Row& row : run("SELECT key FROM pages WHERE kind = ? ORDER BY rowid", {kind}))
        keys.push_back(std::move(row[0]));
    return keys;
}

std::vector<Database::Row> Database::run(std::string_view sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = &this->statement(sql);
    // Ready for its next use however this one ends, and holding none of this one's texts.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> rewind(statement, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });
    int position = 0;
    // SQLite is given pointers to the texts, not copies, so they must live until the rewind. A
    // null pointer would bind NULL instead of an empty text, and the columns refuse NULL.
    for (const std::string_view text : parameters)
        sqlite3_bind_text64(statement, ++position, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The pointer holds only until the next step or reset, so the text is copied into the
            // row.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    if (status != SQLITE_DONE)
        fail();
    return rows;
}

sqlite3_stmt& Database::statement(std::string_view sql) {
    if (const auto kept = statements_.find(sql); kept != statements_.end())
        return *kept->second;
    sqlite3_stmt* compiled = nullptr;
    if (sqlite3_prepare_v3(connection_.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &compiled, nullptr) != SQLITE_OK)
        fail();
    return *statements_.emplace(sql, Statement(compiled, sqlite3_finalize)).first->second;
}

void Database::fail() const {
    const std::string why = fmt::format("the server's state in {} cannot be used: {}",
                                        file_.empty() ? ":memory:" : file_.string(), sqlite3_errmsg(connection_.get()));
    // An extended code keeps its primary one in the low byte: 778, a failed write, gives 10, which
    // is SQLITE_IOERR. A file that stays busy is not listed, and ends as a plain `runtime_error`.
    switch (sqlite3_errcode(connection_.get()) & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw StateUnusable(why);
    default:
        throw std::runtime_error(why);
    }
}

} // namespace qm::server
