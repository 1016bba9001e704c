#include "rules/tables/StaticData.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>

namespace qm {
namespace {

constexpr int kRows = 50'000;

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Database open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    return {database, sqlite3_close};
}

/// Collects, for each declared column, an expression that makes a value of its type from the row number `n`.
struct SampleColumns {
    std::vector<std::string> expressions;

    template <class T>
    SampleColumns& operator()(std::string_view name, const T&) {
        const char* value = "n";
        if constexpr (std::is_same_v<T, std::string>) {
            // Every other text is too long to be stored without an allocation.
            value = expressions.size() % 2 ? "n || ',' || n" : "'一段不算很短的说明文字 ' || n";
        } else if constexpr (std::is_floating_point_v<T>) {
            value = "n * 0.25";
        }
        expressions.push_back(fmt::format("{} AS \"{}\"", value, name));
        return *this;
    }

    template <class T, int N>
    SampleColumns& operator()(std::string_view name, const Numbered<T, N>&) {
        for (int number = 1; number <= N; ++number) {
            (*this)(fmt::format("{}{}", name, number), T{});
        }
        return *this;
    }
};

/// Spreads the rows evenly over all tables, and gives the names of those.
std::vector<std::string> generate(const std::filesystem::path& file) {
    std::vector<std::string> tables;
    StaticData().forEachTable([&]<class Row>(Table<Row>&) { tables.push_back(Row::table); });
    const Database database = open(file);
    StaticData().forEachTable([&]<class Row>(Table<Row>&) {
        SampleColumns columns;
        Row().columns(columns);
        const std::string sql =
            fmt::format("CREATE TABLE {} AS WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT "
                        "n + 1 FROM numbers LIMIT {}) SELECT {} FROM numbers",
                        Row::table, kRows / tables.size() + 1, fmt::join(columns.expressions, ","));
        sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr);
    });
    return tables;
}

void readBare(const std::filesystem::path& file, const std::vector<std::string>& tables) {
    const Database database = open(file);
    for (const std::string& table : tables) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(database.get(), ("SELECT * FROM " + table).c_str(), -1, &query, nullptr);
        const int columns = sqlite3_column_count(query);
        while (sqlite3_step(query) == SQLITE_ROW) {
            for (int column = 0; column < columns; ++column) {
                if (sqlite3_column_type(query, column) == SQLITE_TEXT) {
                    benchmark::DoNotOptimize(sqlite3_column_text(query, column));
                } else {
                    benchmark::DoNotOptimize(sqlite3_column_double(query, column));
                }
            }
        }
        sqlite3_finalize(query);
    }
}

double secondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void StaticLoad(benchmark::State& state) {
    const TempDir folder;
    const std::filesystem::path file = folder / "static.db";
    const std::vector<std::string> tables = generate(file);
    double ours = 0;
    double bare = 0;
    for ([[maybe_unused]] auto round : state) {
        StaticData data;
        ours += secondsOf([&] {
            if (const auto failure = data.fun_LoadData(file)) {
                state.SkipWithError(failure->c_str());
            }
            data.fun_ParseData();
        });
        bare += secondsOf([&] { readBare(file, tables); });
    }
    state.counters["load_vs_bare_sqlite"] = ours / bare;
}
BENCHMARK(StaticLoad)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
