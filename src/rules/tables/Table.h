#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qm {

template <class Row>
inline const Row kBlankRow{};

/// The rows of one static table, walked in the order of their `sysId`. A row keeps its address for the life of the
/// table, even past a reload, so records and screens hold plain pointers to rows.
template <class R>
class Table {
public:
    using Row = R;
    using Rows = std::map<int, Row>;

    class Iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(typename Rows::const_iterator place) : place_(place) {}

        const Row& operator*() const { return place_->second; }
        const Row* operator->() const { return &place_->second; }
        Iterator& operator++() {
            ++place_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(place_++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename Rows::const_iterator place_;
    };

    Table() = default;
    Table(Table&&) noexcept = default;
    Table& operator=(Table&&) noexcept = default;

    Iterator begin() const { return Iterator(rows_.begin()); }
    Iterator end() const { return Iterator(rows_.end()); }
    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }

    const Row* find(int sysId) const {
        const auto found = rows_.find(sysId);
        return found == rows_.end() ? nullptr : &found->second;
    }

    /// For a row without which the caller cannot go on: throws std::out_of_range, naming the table and the id.
    const Row& at(int sysId) const {
        if (const Row* row = find(sysId)) {
            return *row;
        }
        throw std::out_of_range(std::string(Row::table) + " has no row " + std::to_string(sysId));
    }

    /// For showing what may be missing: the row, or else one of zeros and empty texts.
    const Row& orBlank(int sysId) const {
        const Row* row = find(sysId);
        return row ? *row : kBlankRow<Row>;
    }

    const Row* findFirst(auto&& matches) const {
        for (const Row& row : *this) {
            if (matches(row)) {
                return &row;
            }
        }
        return nullptr;
    }

    /// The row with the highest id, or null.
    const Row* last() const { return rows_.empty() ? nullptr : &rows_.rbegin()->second; }

    /// Adds the row, or overwrites the one with its id in place.
    Row& put(Row row) {
        const int sysId = row.sysId;
        return rows_.insert_or_assign(sysId, std::move(row)).first->second;
    }

    void update(auto&& change) {
        for (auto& entry : rows_) {
            change(entry.second);
        }
    }

    void replace(Rows rows) {
        if (!rows_.empty()) {
            retired_.push_back(std::move(rows_));
        }
        rows_ = std::move(rows);
    }

private:
    Rows rows_;
    std::vector<Rows> retired_;
};

} // namespace qm
