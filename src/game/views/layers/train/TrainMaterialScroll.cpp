/*
 * Shows the enchant materials as a horizontal row of cells and keeps how many units of each are
 * chosen. `refresh` fills `materials_` and gives each element a cell, whose two tap handlers hold
 * a reference to that element. Both handlers go through `itemOnClick`, which changes `useNum`,
 * redraws the count and reports the difference in energy.
 */
#include "game/views/layers/train/TrainMaterialScroll.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/EquipSprite.h"
#include "platform/engine/widgets/ListView.h"
#include "platform/engine/widgets/Panel.h"

namespace qm {
namespace {

constexpr Size kView{632, 124};
constexpr Size kCell{96, 124};
constexpr Vec2 kIcon{48, 70};
constexpr Vec2 kCount{48, 16};
constexpr Vec2 kCancelMark{74, 102};

void addIcon(Node& cell, const EnchantMaterial& material) {
    if (material.type == EnchantMaterialKind::Prop) {
        const PropsRow& prop = staticData().PropsData.orBlank(material.bId);
        cell.addAt<Sprite>(kIcon, itemFramePath(prop.quality));
        cell.addAt<Sprite>(kIcon, formatText("props/%d.png", prop.pic)).setScale(kItemIconScale);
        return;
    }
    auto& piece = cell.addAt<EquipSprite>(kIcon);
    piece.init(material.bId);
    if (material.type == EnchantMaterialKind::Fragment)
        piece.initFragment();
}

} // namespace

TrainMaterialScroll::TrainMaterialScroll(std::function<void(int)> onChange) : onChange_(std::move(onChange)) {
    add<Sprite>("train_ui/itemlist_bg.png");
    list_ = addAt<ListView>(-kView.center(), kView, Direction::Horizontal);
}

void TrainMaterialScroll::refresh() {
    list_->removeAllItems();
    // The handlers of the old cells refer to elements of this vector, so the cells are removed
    // before it is replaced. Its size must not change while cells exist.
    materials_ = enchantMaterials();
    upper_ = false;
    for (EnchantMaterial& material : materials_)
        createItem(list_->pushItem(kCell), material);
    if (materials_.empty())
        ui::createLabel({.language = "train.enchant.none", .pos = kView.center(), .parent = &list_->pushItem(kView)});
    list_->refreshView();
}

void TrainMaterialScroll::createItem(Node& cell, EnchantMaterial& material) {
    addIcon(cell, material);
    auto& count =
        ui::createLabel({.txt = formatText("0/%d", material.num), .size = 18, .pos = kCount, .parent = &cell});
    auto& area = cell.add<Panel>(kCell);
    auto& mark = ui::createButton({.norPic = "train_ui/Cancel.png", .pos = kCancelMark, .parent = &cell});
    mark.setVisible(false);
    area.setListener(onRelease([&, this] { itemOnClick(1, material, mark, count); }));
    mark.setListener(onRelease([&, this] { itemOnClick(-1, material, mark, count); }));
}

void TrainMaterialScroll::itemOnClick(int units, EnchantMaterial& material, Node& cancelMark, Label& count) {
    playEffect(Effect::NormalCommit);
    // Adding stops at the upper mark or when every unit is chosen. Taking back stops only at zero,
    // so it still works at the upper mark.
    if (units > 0 ? upper_ || material.useNum >= material.num : material.useNum <= 0)
        return;
    material.useNum += units;
    cancelMark.setVisible(material.useNum > 0);
    count.setText(formatText("%d/%d", material.useNum, material.num));
    // Called last, so a listener that reads `materials()` finds the new `useNum`. Taking back a
    // unit of 50 energy sends -50.
    onChange_(units * material.eng);
}

} // namespace qm
