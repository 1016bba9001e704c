#pragma once

#include "game/data/bag/BagItem.h"
#include "game/views/layers/bag/BagPanel.h"

#include <string_view>
#include <vector>

namespace qm {

class TableScrollLayer;

/// Stands in for a tab's panel, and lists where the selected item drops, what is made from it and who wears it.
class BagDetialInfoLayer : public BagPanel {
public:
    BagDetialInfoLayer();

private:
    void create_Items(const BagItem& item);
    /// A row of the grid, standing in the middle of its cell.
    Node& pushRow();
    /// Adds a title and, under it, the places of that many cells, two to a row, a row to each cell of the grid. Nothing
    /// for no cells.
    std::vector<Node*> addSection(std::string_view titleKey, std::size_t cells);
    void addPlaces(std::string_view whereOut);
    template <class Row>
    void addNamed(std::string_view titleKey, const std::vector<const Row*>& rows);

    Handle<TableScrollLayer> grid_;
};

} // namespace qm
