/*
 * Builds the rows of two exchange order lists: each constructor fixes the row's size, turns the
 * order's figures into text and hands them to one helper that spreads them evenly. The values are
 * read once, so a changed order needs a new row.
 */
#include "game/views/layers/exchange/item/OrderListItems.h"

#include "frame/ui/Factories.h"
#include "game/data/exchange/ExchangeRecords.h"

#include <string>
#include <vector>

namespace qm {
namespace {

constexpr Size kRow{460, 40};

struct Cell {
    std::string text;
    bool green = false;
};

void addCells(Node& row, const std::vector<Cell>& cells) {
    // Equal columns, each label placed at the middle of its own: three cells are 153.3 wide with
    // centres at 76.7, 230 and 383.3, four are 115 wide.
    const double width = kRow.width / static_cast<double>(cells.size());
    for (std::size_t place = 0; place < cells.size(); ++place) {
        ui::createLabel({.txt = cells[place].text,
                         .size = 20,
                         .color = cells[place].green ? COLOR::GREEN2 : COLOR::FONT1,
                         .maxWidth = width - 8,
                         .pos = {(static_cast<double>(place) + 0.5) * width, kRow.height / 2},
                         .parent = &row});
    }
}

} // namespace

BuyListItem::BuyListItem(const TransactionInfo& order) {
    setSize(kRow);
    addCells(*this,
             {{std::to_string(order.price)}, {std::to_string(order.num)}, {std::to_string(order.sumPrice()), true}});
}

CancellationListItem::CancellationListItem(const TransactionInfo& order) {
    setSize(kRow);
    addCells(*this, {{order.name},
                     {std::to_string(order.num)},
                     {std::to_string(order.price), true},
                     {std::to_string(order.retPrice), true}});
}

} // namespace qm
