/*
 * Draws a bonus as its attribute's name and value on a tile, or another ground without text when
 * there is no bonus.
 */
#include "game/views/public/item/EquipAttributeItem.h"

#include "frame/managers/constants/AttributeString.h"
#include "frame/ui/Factories.h"

namespace qm {

void EquipAttributeItem::update_Item(std::optional<AttributeBonus> bonus) {
    // The constructor and later updates both come through here, so the old ground and text must go
    // first.
    removeAllChildren();
    ui::createNineSlice(
        {.pic = bonus ? "train_ui/property_bg.png" : "train_ui/property_none.png", .size = kSize, .parent = this});
    if (bonus) {
        ui::createLabel({.txt = formatText("%s+%s", AttributeString(bonus->attribute), bonus->value),
                         .size = 19,
                         .color = COLOR::FONT1,
                         .maxWidth = kSize.width - 16,
                         .parent = this});
    }
}

} // namespace qm
