#include "game/views/layers/train/CardWhereOutLayer.h"

#include "frame/ui/Factories.h"
#include "game/data/bag/BagStacks.h"
#include "game/views/layers/train/TrainPanel.h"
#include "game/views/layers/train/WhereOutRows.h"
#include "game/views/public/item/WhereOutItem.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "rules/tables/CardRows.h"

#include <algorithm>

namespace qm {
namespace {

/// With five rows, and a glimpse of a sixth that tells that the list scrolls.
constexpr Size kWindow{340, 440};
constexpr int kWholeRows = 5;
constexpr double kRowsInView = kWholeRows + 0.4;
constexpr Vec2 kIcon{-84, 146};
/// Of the window's picture, from its top.
constexpr double kDividerBottom = 140;
constexpr double kFrameDepth = 40;
constexpr double kTextLeft = -28;
constexpr double kTextSize = 18;
/// Where an equipment's name wraps.
constexpr Size kPieceNameBox{108, 36};

std::string heroCount(int owned, int needed, int star) {
    if (star == kTopStar)
        return formatText("(%d/∞)", owned);
    return formatText("({%s|%d}/%d)", owned > needed ? "0,0,255" : "255,0,0", owned, needed);
}

} // namespace

CardWhereOutLayer::CardWhereOutLayer(const CardRow& hero, int owned, int needed, int star)
    : CardWhereOutLayer(hero.name, {}, heroCount(owned, needed, star), hero.whereOut) {
    auto& card = body_->addAt<CardSprite>(kIcon);
    card.initCard(hero.type, hero.image, kPortraitFocus, hero.sysId);
    card.setScale(1.15);
}

CardWhereOutLayer::CardWhereOutLayer(const EquipmentInfo& stack)
    : CardWhereOutLayer(stack.row->name, kPieceNameBox,
                        formatText("{255,0,0|%3d}/%d", stack.fragNum, stack.row->needNum), stack.row->whereOut) {
    body_->addAt<EquipSprite>(kIcon).init(stack.equipId);
}

CardWhereOutLayer::CardWhereOutLayer(const std::string& name, Size nameBox, const std::string& count,
                                     std::string_view whereOut) {
    setZOrder(TrainPlace::pickerZ);
    ui::addMask(*this, [this] { removeFromParent(); });
    // Fewer rows make a shorter window, which stays in the middle: its top part is laid out the same whatever the rows.
    const int rows = std::clamp(static_cast<int>(WhereOut::parse(whereOut).size()), 1, kWholeRows);
    const double lift = (kWholeRows - rows) * kWhereOutRowHeight / 2;
    body_ = addAt(TrainPlace::dialog - Vec2{0, lift});
    ImageView& window =
        ui::addWindow(*body_, "train_ui/moremsg_bg.png", Size{kWindow.width, kWindow.height - 2 * lift});
    window.setPosition({0, lift});
    // The divider under the item stays where it is drawn, above the title; only the part below it shrinks.
    window.setCapInsets(Rect{kFrameDepth, kDividerBottom, kWindow.width - 2 * kFrameDepth,
                             kWindow.height - kDividerBottom - kFrameDepth});
    ui::createLabel({.txt = name,
                     .size = kTextSize,
                     .color = COLOR::BLACK,
                     .dimensions = nameBox,
                     .valign = VAlign::Middle,
                     .maxWidth = nameBox.width > 0 ? 0.0 : 168.0,
                     .anchor = Anchor::left,
                     .pos = {kTextLeft, kIcon.y + 18},
                     .parent = body_.get()});
    ui::createRichText({.txt = count,
                        .color = COLOR::BLACK,
                        .anchor = Anchor::left,
                        .pos = {kTextLeft, kIcon.y - 18},
                        .parent = body_.get()});
    ui::createLabel({.txt = zq::text("card.source"),
                     .size = kTextSize,
                     .color = COLOR::BLACK,
                     .pos = {0, 66},
                     .parent = body_.get()});
    addWhereOutRows(*body_, whereOut, {0, 46}, kRowsInView);
}

} // namespace qm
