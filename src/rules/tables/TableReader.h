#pragma once

#include "rules/tables/Table.h"
#include "util/Numbered.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qm {

/// Reads tables of an SQLite file into row structs, by the columns that each struct declares. Column names match in
/// any letter case; a field whose column is absent or NULL keeps its default. Failures throw std::runtime_error.
class TableReader {
public:
    /// Opens the file for reading only.
    explicit TableReader(const std::filesystem::path& file);

    bool has(std::string_view table) const;

    template <class Row>
    typename Table<Row>::Rows read() {
        select(Row::table);
        ColumnFinder finder{*this, {}};
        Row().columns(finder);

        typename Table<Row>::Rows rows;
        while (step()) {
            Row row;
            FieldFiller filler{*this, finder.indexes.data()};
            row.columns(filler);
            const int sysId = row.sysId;
            rows.insert_or_assign(rows.end(), sysId, std::move(row));
        }
        return rows;
    }

private:
    static constexpr int kAbsent = -1;

    /// Looks the declared columns up once, so that no name is compared for each row.
    struct ColumnFinder {
        const TableReader& reader;
        std::vector<int> indexes;

        ColumnFinder& operator()(std::string_view name, const auto&) {
            indexes.push_back(reader.columnIndex(name));
            return *this;
        }

        template <class T, int N>
        ColumnFinder& operator()(std::string_view name, const Numbered<T, N>&) {
            for (int number = 1; number <= N; ++number) {
                indexes.push_back(reader.columnIndex(std::string(name) + std::to_string(number)));
            }
            return *this;
        }
    };

    struct FieldFiller {
        const TableReader& reader;
        const int* nextIndex;

        template <class T>
        FieldFiller& operator()(const char*, T& field) {
            const int index = *nextIndex++;
            if (index == kAbsent) {
                return *this;
            }
            if constexpr (std::is_same_v<T, std::string>) {
                reader.text(index, field);
            } else if constexpr (std::is_floating_point_v<T>) {
                field = reader.real(index);
            } else {
                field = static_cast<T>(reader.whole(index));
            }
            return *this;
        }

        template <class T, int N>
        FieldFiller& operator()(const char* name, Numbered<T, N>& fields) {
            for (T& field : fields) {
                (*this)(name, field);
            }
            return *this;
        }
    };

    void select(std::string_view table);
    bool step();
    int columnIndex(std::string_view name) const;
    std::int64_t whole(int index) const;
    double real(int index) const;
    void text(int index, std::string& field) const;
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query_;
};

} // namespace qm
