/*
 * Shows fragments turning into a piece, with the count held and the cost, and sends the request
 * when both suffice. The dialog works on its own copy of the stack, so a change of selection in
 * the bag doesn't affect it. After a piece is made, BagUILayer::showComposed calls update_Layer to
 * bring the count up to date.
 */
#include "game/views/layers/bag/ComposeDialogLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagItemNode.h"
#include "game/views/public/item/PriceItem.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Size kWindow{560, 380};
constexpr Vec2 kTitle{0, 136};
constexpr Vec2 kFragments{-160, 40};
constexpr Vec2 kPiece{160, 40};
constexpr Vec2 kToCaption{0, -72};
constexpr Vec2 kArrow{0, 64};
constexpr Vec2 kCostCaption{0, 8};
constexpr Vec2 kCost{0, -32};
constexpr Vec2 kButton{0, -120};

} // namespace

// needGold_ is read from the member fragments_, as the parameter has been moved from. This needs
// fragments_ to stay declared before needGold_.
ComposeDialogLayer::ComposeDialogLayer(BagItem fragments)
    : BagDialog(100, ui::kWindowPicture, kWindow),
      fragments_(std::move(fragments)),
      needGold_(staticData().EquipmentData.orBlank(fragments_.sysId).needGold) {
    ui::createLabel({.txt = zq::text("lchar_he_cheng") + fragments_.name,
                     .size = 28,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = kTitle,
                     .parent = &body()});
    addPiece(BagKind::EquipFragment, kFragments);
    // Made without text; update_Layer fills it at the end of the constructor and so needs it to
    // exist.
    count_ = ui::createLabel({.size = 24, .pos = kFragments + kToCaption, .parent = &body()});
    addPiece(BagKind::Equipment, kPiece);
    ui::createLabel({.txt = fragments_.name,
                     .size = 22,
                     .color = COLOR::FONT1,
                     .maxWidth = 160,
                     .pos = kPiece + kToCaption,
                     .parent = &body()});
    body().addAt<Sprite>(kArrow, "bag_ui/arrow.png");
    ui::createLabel(
        {.language = "lchar_he_cheng_fei_yong", .color = COLOR::FONT1, .pos = kCostCaption, .parent = &body()});
    body().addAt<PriceItem>(kCost, PriceType::Coins, needGold_);
    addConfirmButton("lchar_que_ren_he_cheng", kButton, [this] { confirm(); });
    update_Layer();
}

// Both pictures come from the same stack: only the kind in the copy differs, which makes the cell
// draw either the fragment or the finished piece.
void ComposeDialogLayer::addPiece(BagKind kind, Vec2 place) {
    BagItem shown = fragments_;
    shown.kind = kind;
    body().addAt<BagItemNode>(place, shown, BagItemNode::Use::Picture).setScale(1.25);
}

void ComposeDialogLayer::update_Layer() {
    fragments_.num = BagItem::find(fragments_.kind, fragments_.id).value_or(BagItem()).num;
    count_->setText(formatText("%d/%d", fragments_.num, fragments_.needNum));
    // Having exactly enough counts as ready: 19/20 gets FONT2, 20/20 gets GREEN2.
    count_->setColor(fragments_.num < fragments_.needNum ? COLOR::FONT2 : COLOR::GREEN2);
}

// Uses the fragment count that update_Layer last stored, but reads the gold afresh. A lack of
// fragments is reported before a lack of coins, and gold equal to the cost is enough.
void ComposeDialogLayer::confirm() const {
    if (fragments_.num < fragments_.needNum)
        ui::pop::show(zq::text("bag.compose.fragments_lack"));
    else if (needGold_ > userInfo().gold)
        ui::pop::show(zq::text("bag.compose.coins_lack"));
    else
        logic<BagLogic>().fun_RequestSynthesis(fragments_.sysId);
}

} // namespace qm
