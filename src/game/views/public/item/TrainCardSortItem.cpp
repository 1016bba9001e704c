/*
 * Puts the given text on the node as a single label, without any touch handling.
 */
#include "game/views/public/item/TrainCardSortItem.h"

#include "frame/ui/Factories.h"

namespace qm {

TrainCardSortItem::TrainCardSortItem(std::string_view text) {
    ui::createLabel({.txt = text, .size = 22, .fontName = FONT::TE_HEI, .color = COLOR::FONT1, .parent = this});
}

} // namespace qm
