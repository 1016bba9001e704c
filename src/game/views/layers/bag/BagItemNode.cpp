/*
 * Draws one stack of the bag and decides what a tap on it does. The constructor adds the picture
 * for the item's kind and, except for `Use::Picture`, the tap, the selection mark and the count.
 * Cells share the selection through the bag logic's `selectedItem`, which `select` moves from one
 * cell to the next. In the list, the presence of `mulIcon_` is what tells `itemClicked` that
 * several stacks are being picked for sale.
 */
#include "game/views/layers/bag/BagItemNode.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagUILayer.h"
#include "game/views/layers/bag/SellCountDialog.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/PropSprite.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Vec2 kCountCorner{38, -38};
constexpr double kWidestCount = 76;
constexpr Vec2 kCheckPlace{30, 30};
constexpr double kSelectedMarkScale = 1.5;

} // namespace

BagItemNode::BagItemNode(BagItem data, Use use) : mData(std::move(data)), use_(use) {
    ButtonLayer& icon = addIcon();
    // A bare picture has neither mark nor count. `update_ItemNum` allows for that, but `select`
    // and `changeBtnState` use the mark and must not be called on such a cell.
    if (use == Use::Picture)
        return;
    icon.setListener([this] { itemClicked(); });
    selectedIcon_ = add<Sprite>("bag_ui/selected_s.png");
    // The mark's picture is sized for a prop's bare picture; the bag's items stand in larger frames.
    selectedIcon_->setScale(kSelectedMarkScale);
    selectedIcon_->setVisible(false);
    count_ = ui::createLabelBMFont(
        {.font = "fonts/itemsale_num.fnt", .anchor = Anchor::bottomRight, .pos = kCountCorner, .parent = this});
    update_ItemNum(use == Use::SellBox ? mData.saleMark().value_or(0) : mData.num);
}

ButtonLayer& BagItemNode::addIcon() {
    if (mData.kind == BagKind::Prop) {
        auto& prop = add<PropSprite>();
        prop.initProp(mData.sysId, mData.pic);
        return prop;
    }
    if (mData.kind == BagKind::CardFragment) {
        auto& card = add<CardSprite>();
        card.init(mData.sysId, mData.pic, mData.rank);
        card.initFragment();
        return card;
    }
    auto& piece = add<EquipSprite>();
    piece.init(mData.sysId, mData.pic, mData.rank);
    if (mData.isFragment())
        piece.initFragment();
    return piece;
}

void BagItemNode::update_ItemNum(int count) {
    if (!count_)
        return;
    // With 7 held and 10 needed, the list shows "7/10". The sell box shows the marked count alone.
    const bool withNeed = use_ == Use::List && mData.needNum > 0;
    count_->setText(withNeed ? formatText("%d/%d", count, mData.needNum) : std::to_string(count));
    // Measured after the text is set: a count 152 wide is halved to fit 76, and a narrower one is
    // not enlarged.
    count_->setScale(std::min(1.0, kWidestCount / count_->size().width));
}

void BagItemNode::select() {
    BagLogic& bag = logic<BagLogic>();
    // The old mark goes first, so that selecting the same cell again still leaves its mark on.
    if (bag.selectedItem)
        bag.selectedItem->selectedIcon_->setVisible(false);
    bag.selectedItem = this;
    selectedIcon_->setVisible(true);
}

void BagItemNode::changeBtnState(bool multiple) {
    // Any old box is removed first, so repeated calls never stack two, and a new box starts
    // unticked.
    removeNode(mulIcon_);
    // The sale of several only hides the mark; `selectedItem` stays, so the mark returns
    // afterwards.
    selectedIcon_->setVisible(!multiple && logic<BagLogic>().selectedItem == this);
    if (multiple) {
        mulIcon_ = addAt<Sprite>(kCheckPlace);
        showTick(false);
    }
}

void BagItemNode::showTick(bool ticked) {
    ticked_ = ticked;
    // A stack that cannot be sold has one fixed picture, whether ticked or not.
    if (!mData.sellable)
        mulIcon_->setPicture("common/a_check_box_normal_press.png");
    else
        mulIcon_->setPicture(ticked ? "common/a_check_box_active.png" : "common/a_check_box_normal.png");
}

void BagItemNode::itemClicked() {
    playEffect(Effect::NormalCommit);
    BagLogic& bag = logic<BagLogic>();
    // The cell's middle in world coordinates, where the tab panel's picture starts its flight. It
    // is set before `showSelection`, so the panel does not start from an earlier tap.
    bag.touchPos = toWorld({});
    if (use_ == Use::SellBox) {
        bag.layer->add<SellCountDialog>(*this);
    } else if (!mulIcon_) {
        select();
        bag.layer->showSelection();
    } else if (mData.sellable) {
        // `showTick` flips `ticked_`, so the next line passes on the new state.
        showTick(!ticked_);
        bag.fun_UpdateSellBoxItems(ticked_, mData.id);
    } else {
        ui::pop::show(zq::text("lchar_gai_wu_pin_wu_fa_chu_shou"));
    }
}

} // namespace qm
