#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qm::server {

/// Thrown when the state's file can't be opened or written: the disk is full or read-only, or the file is damaged.
class StateUnusable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server's state in SQLite: pages of JSON, each under a kind and a key. Every failure throws, one of the disk as
/// `StateUnusable`.
class Database {
public:
    struct Page {
        std::string body;
        /// The day on which it was written.
        int day = 0;
    };

    /// Undoes all writes since its making, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        /// The writes are on the disk when this returns.
        void commit();

    private:
        Database& database_;
    };

    /// With an empty path, the state lives in memory only.
    explicit Database(const std::filesystem::path& file);

    std::optional<Page> read(std::string_view kind, std::string_view key);
    void write(std::string_view kind, std::string_view key, const Page& page);
    /// In the order of their making.
    std::vector<std::string> keys(std::string_view kind);

private:
    using Row = std::vector<std::string>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    std::vector<Row> run(std::string_view sql, std::initializer_list<std::string_view> parameters = {});
    /// Compiled once for each text: a request reads and writes many pages with the same few statements.
    sqlite3_stmt& statement(std::string_view sql);
    [[noreturn]] void fail() const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    /// Finalised before the connection closes, which a statement left open would keep.
    std::map<std::string, Statement, std::less<>> statements_;
};

} // namespace qm::server
