/*
 * Shows a stack with its name and description beside a number wheel, and turns the number chosen
 * into a sale. The wheel reports through named listeners: creating a slot draws its number, and
 * selecting one sets count_ and the total price. Confirming puts count_ on the item as its sale
 * mark and then starts the sale through BagLogic.
 */
#include "game/views/layers/bag/SellCountDialog.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Factories.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagItemNode.h"
#include "game/views/public/item/PriceItem.h"
#include "game/views/public/layer/StoreScrollLayer.h"

namespace qm {
namespace {

constexpr Size kWindow{640, 400};
constexpr Vec2 kPicture{-204, 76};
constexpr Vec2 kName{-108, 120};
constexpr Vec2 kHeld{-108, 76};
constexpr Vec2 kDescription{-282, -18};
constexpr Size kDescriptionBox{255, 70};
constexpr Vec2 kTotal{-188, -136};
constexpr Vec2 kWheelCaption{196, 144};
constexpr Vec2 kWheelMiddle{196, 24};
constexpr Vec2 kButton{184, -136};

} // namespace

// Looks the stack up again, so that the wheel's limit is what the bag holds now; the cell's own
// data serves only if the stack isn't found.
SellCountDialog::SellCountDialog(BagItemNode& cell)
    : BagDialog(150, "shop_ui/herostats_bg.png", kWindow),
      cell_(cell),
      item_(BagItem::find(cell.mData.kind, cell.mData.id).value_or(cell.mData)) {
    addItem();
    addWheel();
    // The price of one, in step with count_, which starts at 1.
    total_ = body().addAt<PriceItem>(kTotal, PriceType::Coins, item_.price);
    addConfirmButton("lchar_que_ding", kButton, [this] { confirm(); });
}

void SellCountDialog::addItem() {
    body().addAt<Sprite>(kPicture, "bag_ui/itembg.png");
    // Fragments are drawn by the bag's own cell. Props and equipment are plain pictures from the
    // folder of their kind.
    if (item_.isFragment()) {
        body().addAt<BagItemNode>(kPicture, item_, BagItemNode::Use::Picture).setScale(1.4);
    } else {
        ui::createSprite(
            {.pic = formatText(item_.kind == BagKind::Prop ? "props/%s.png" : "equip_icon/%s.png", item_.pic),
             .pos = kPicture,
             .scale = 1.2,
             .parent = &body()});
    }
    ui::createLabel({.txt = item_.name,
                     .size = 26,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .maxWidth = 216,
                     .anchor = Anchor::left,
                     .pos = kName,
                     .parent = &body()});
    ui::createLabel({.txt = formatText("%s:%d", zq::text("lchar_yong_you_shu_liang"), item_.num),
                     .size = 22,
                     .color = COLOR::FONT5,
                     .anchor = Anchor::left,
                     .pos = kHeld,
                     .parent = &body()});
    // An item without a remark is described by its name with the word for fragment in brackets.
    const std::string description =
        item_.remark.empty() ? item_.name + "（" + zq::text("lchar_sui_pian") + "）" : item_.remark;
    ui::createLabel({.txt = description,
                     .size = 20,
                     .color = COLOR::FONT6,
                     .dimensions = kDescriptionBox,
                     .anchor = Anchor::topLeft,
                     .pos = kDescription,
                     .parent = &body()});
}

void SellCountDialog::addWheel() {
    ui::createLabel(
        {.language = "lchar_chu_shou_shu_liang", .color = COLOR::FONT1, .pos = kWheelCaption, .parent = &body()});
    body().addAt<Sprite>(kWheelMiddle, "bag_ui/wheel_bg.png");
    // The listeners are registered before the wheel is made and filled, so that they are in place
    // for its first slots. Their names start with the "sell" that is passed to the wheel below;
    // the two must match.
    auto& listeners = ZoomScrollListener::fun_Instance();
    listeners.fun_regListener("sell.create", *this, [this](ui::ZoomItem& slot) { fun_onScrollItemCreate(slot); });
    listeners.fun_regListener("sell.select", *this, [this](ui::ZoomItem& slot) { fun_onScrollItemSelect(slot); });
    listeners.fun_regListener("sell.click", *this, [this](ui::ZoomItem& slot) {
        // A tap on a number turns the wheel to it; blank slots have nothing to choose.
        if (!slot.isEmpty())
            wheel_->fun_movetoIndex(slot.index());
    });
    wheel_ = body().addAt<StoreScrollLayer>(kWheelMiddle - StoreScrollLayer::kSize.center(), "sell");
    wheel_->fun_initialize(item_.num);
    // Added after the wheel, so that the glass is drawn over the numbers.
    body().addAt<Sprite>(kWheelMiddle, "bag_ui/wheel_glass.png");
}

// The wheel can have more slots than the stack has items. With 5 held, slots 1 to 5 get a number
// and slot 6 is left blank.
void SellCountDialog::fun_onScrollItemCreate(ui::ZoomItem& slot) const {
    slot.isEmpty(slot.id() > item_.num);
    if (!slot.isEmpty()) {
        ui::createLabel({.txt = slot.id(),
                         .size = 40,
                         .fontName = FONT::TE_HEI,
                         .color = COLOR::FONT4,
                         .maxWidth = slot.size().width - 16,
                         .pos = slot.size().center(),
                         .parent = &slot});
    }
}

// The wheel can stop on a blank slot, so the count is capped at what is held. With 5 held at a
// price of 20, slot 7 gives count 5 and total 100, and then the wheel is sent to index 1.
void SellCountDialog::fun_onScrollItemSelect(const ui::ZoomItem& slot) {
    count_ = std::min(slot.id(), item_.num);
    total_->setString(item_.price * count_);
    if (slot.id() > item_.num)
        wheel_->fun_movetoIndex(1);
}

void SellCountDialog::confirm() {
    // fun_Sell takes no arguments, so the amount has to be marked before the call.
    item_.setSaleMark(count_);
    // The list may have been rebuilt while the dialog was open, and then the cell is gone.
    if (cell_)
        cell_->update_ItemNum(count_);
    logic<BagLogic>().fun_Sell();
    // Stays last, because removal can destroy the dialog and its members with it.
    removeFromParent();
}

} // namespace qm
