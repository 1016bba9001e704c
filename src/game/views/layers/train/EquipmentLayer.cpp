/*
 * Builds the panel for the piece that belongs in a hero's slot, with its bonuses and one button. A
 * refresh throws the old content away and rebuilds it from the card, the slot and the given
 * status. The status picks what the button offers, and the owner reads it back when the button
 * reports a tap.
 */
#include "game/views/layers/train/EquipmentLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/constants/AttributeString.h"
#include "frame/ui/Factories.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/data/card/Training.h"
#include "game/views/layers/train/BonusTiles.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/EquipSprite.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Size kWindow{400, 500};
constexpr double kTextLeft = -52;

} // namespace

// The status is stored first because addButton reads the member, not the argument.
void EquipmentLayer::fun_Refresh(const CardInfo& card, int slot, EquipSlotStatus status) {
    status_ = status;
    const EquipmentRow& piece = staticData().EquipmentData.orBlank(card.condition[slot]);
    const bool levelTooLow = card.level < piece.level;
    removeAllChildren();
    ui::addWindow(*this, ui::kWindowPicture, kWindow);
    addHeader(piece);
    addDetails(piece);
    addButton(piece, levelTooLow);
    if (levelTooLow) {
        ui::createLabel({.txt = ui::textOf("equip.level.need", piece.level),
                         .color = COLOR::FONT2,
                         .pos = {0, -134},
                         .parent = this});
    }
}

void EquipmentLayer::addHeader(const EquipmentRow& piece) {
    auto& icon = addAt<EquipSprite>({-118, 168});
    icon.init(piece.sysId);
    icon.setScale(1.25);
    ui::createLabel({.txt = piece.name,
                     .size = 28,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .maxWidth = 220,
                     .anchor = Anchor::left,
                     .pos = {kTextLeft, 190},
                     .parent = this});
    // No stack in the bag counts as none owned.
    const EquipmentInfo* stack = bagMainInfo().getEquipmentByEquipId(piece.sysId);
    ui::createLabel({.txt = ui::textOf("equip.owned", stack ? stack->num : 0),
                     .size = 22,
                     .color = COLOR::FONT5,
                     .anchor = Anchor::left,
                     .pos = {kTextLeft, 146},
                     .parent = this});
}

void EquipmentLayer::addDetails(const EquipmentRow& piece) {
    std::vector<std::string> lines;
    for (const auto& [attribute, value] : parseBonuses(piece.addType))
        lines.push_back(formatText("%s:%s", AttributeString(attribute), value));
    addAt<BonusTiles>({0, 32}, Size(168, 32)).show(lines);
    ui::createLabel({.txt = piece.remark,
                     .size = 19,
                     .color = COLOR::FONT6,
                     .dimensions = {336, 0},
                     .anchor = Anchor::top,
                     .pos = {0, -54},
                     .parent = this});
}

void EquipmentLayer::addButton(const EquipmentRow& piece, bool levelTooLow) {
    // LevelTooLow still gets the wear caption; its tap is refused further down.
    const bool wears = status_ == EquipSlotStatus::Owned || status_ == EquipSlotStatus::LevelTooLow;
    const char* caption = wears ? "equip.wear" : isMadeInTree(piece) ? "equip.compose.button" : "equip.source";
    // The level is checked besides the status, because HeroInfoLayer passes Owned for a piece just
    // made whatever the hero's level: at level 10, a piece of level 20 brings the toast and
    // `onAction_` is not called. The answer is fixed when the button is built, so a change of
    // level needs a new refresh.
    ui::addWindowButton(*this, zq::text(caption), {0, -188}, onRelease([this, refused = wears && levelTooLow] {
        refused ? ui::pop::show(zq::text("equip.level.lack")) : onAction_();
    }));
}

void EquipmentLayer::fun_Move(Vec2 place) {
    // A move still under way is dropped, or both would pull at the position.
    stopAllActions();
    run(act::easeOut(act::moveTo(0.3, place)));
}

} // namespace qm
