/*
 * Shows the selected card between its slots and turns a tap on a slot into the next step. A worn
 * piece opens the enchanting dialog; any other slot opens the slot panel, whose button asks to
 * wear the piece or opens the synthesis tree beside it. Once a change has been made, the callbacks
 * redraw through the screen. `card_` is set by fun_Refresh, which has to run before slots are
 * drawn or tapped.
 */
#include "game/views/layers/train/HeroInfoLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/NewerInfo.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/logic/TrainLogic.h"
#include "game/nethandle/EquipmentNetHandle.h"
#include "game/views/layers/train/CardChangeLayer.h"
#include "game/views/layers/train/CardListScrollItem.h"
#include "game/views/layers/train/EquipmentGetWayLayer.h"
#include "game/views/layers/train/EquipmentLayer.h"
#include "game/views/layers/train/TouchBlock.h"
#include "game/views/layers/train/TrainEffect.h"
#include "game/views/layers/train/TrainEquipDialog.h"
#include "game/views/layers/train/TrainSystemUILayer.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/StarRow.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

// Odd slots stand on the left and even ones on the right, from the top down: slot 4 is at (468,
// 292).
constexpr Numbered<Vec2, kEquipSlots> kSlotPlaces{
    {{{76, 416}, {468, 416}, {76, 292}, {468, 292}, {76, 168}, {468, 168}}}};
constexpr double kSlotScale = 1.12;
// The row of stars starts here and runs left by 14: three stars stand at x 28, 14 and 0.
constexpr Vec2 kLastEnchantStar{28, -29};
constexpr Vec2 kSlotPanelAside{310, 290};
constexpr Vec2 kTreeShift{-94, -10};

} // namespace

HeroInfoLayer::HeroInfoLayer(TrainSystemUILayer& screen) : TrainPanel(zq::text("card.info.herotag")), screen_(screen) {
    for (const Vec2 place : kSlotPlaces)
        addAt<Sprite>(place, "train_ui/herostats_bg3.png").setScale(kSlotScale);
    cardSprite_ = addAt<CardSpriteDetial>(TrainPlace::card);
    cardSprite_->init_Exp();
    // Hidden until fun_Refresh brings a card to show.
    cardSprite_->setVisible(false);
}

void HeroInfoLayer::fun_Refresh(const CardInfo& card) {
    // Only the address is kept, so the card must outlive its stay here.
    card_ = &card;
    cardSprite_->setVisible(true);
    cardSprite_->fun_Refresh(card);
    fun_RefreshEquip();
}

Vec2 HeroInfoLayer::starPlace(int star) const {
    // Stars count from 1 while `imgStars` counts from 0.
    return position() + cardSprite_->position() + cardSprite_->imgStars.at(star - 1)->position();
}

void HeroInfoLayer::fun_RefreshEquip() {
    removeNode(slotDialog_);
    const auto slots = bagMainInfo().fun_RefreshEquip(*card_);
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        const auto [equipId, pic, rank, status] = slots[slot];
        removeNode(equipSprites_[slot]);
        auto& node = addAt<EquipSprite>(kSlotPlaces[slot]);
        node.setName(formatText("slot%d", slot));
        node.setScale(kSlotScale);
        // The status is copied into the tap's closure, so a slot acts on what it was when drawn; a
        // changed status takes effect with the next redraw.
        node.init(equipId, pic, rank, [this, slot, status = status] {
            playEffect(Effect::NormalCommit);
            status == EquipSlotStatus::Worn ? onEquipItemTranClick(slot) : openSlotPanel(slot, status);
        });
        node.fun_Refresh(equipId, pic, rank, status);
        addStars(node, CardInfo::getStarNum(rank, card_->props[slot]).stars, kLastEnchantStar, -14, 0.5);
        equipSprites_[slot] = node;
    }
}

void HeroInfoLayer::openSlotPanel(int slot, EquipSlotStatus status) {
    removeNode(slotDialog_);
    slotDialog_ = screen_.add();
    slotDialog_->setZOrder(TrainPlace::dialogZ);
    ui::addMask(*slotDialog_, [this] { screen_.update_UI(); });
    mEquipmentLayer = slotDialog_->addAt<EquipmentLayer>(TrainPlace::dialog, [this, slot] { onSlotAction(slot); });
    mEquipmentLayer->fun_Refresh(*card_, slot, status);
}

void HeroInfoLayer::onSlotAction(int slot) {
    playEffect(Effect::NormalCommit);
    tutorial().show_newerEnd({TutorialStep::SlotTapped});
    tutorial().show_newer({TutorialStep::Wear});
    if (mEquipmentLayer->status() == EquipSlotStatus::Owned) {
        TrainLogic::fun_EquipmentChange(card_->id, slot);
    } else if (mEquipmentLayer->status() != EquipSlotStatus::LevelTooLow && !mEquipmentGetWayLayer) {
        // The tree sits in `slotDialog_`, so it goes when that is removed. The check above keeps a
        // second tap from opening a second tree.
        mEquipmentGetWayLayer = slotDialog_->addAt<EquipmentGetWayLayer>(
            kTreeShift, card_->condition[slot], [this, slot](const NetModule::equipment::SynthesisReply& made) {
                fun_SynthesisEquipmentCallback(made, slot);
            });
        mEquipmentLayer->fun_Move(kSlotPanelAside);
    }
}

void HeroInfoLayer::fun_SynthesisEquipmentCallback(const NetModule::equipment::SynthesisReply& made, int slot) {
    ui::pop::show(zq::text("equip.composed"));
    // The piece this slot wants ends the walk; a part made on the way to it only moves the tree.
    if (made.equipmentId == card_->condition[slot]) {
        removeNode(mEquipmentGetWayLayer);
        mEquipmentLayer->fun_Move(TrainPlace::dialog);
        mEquipmentLayer->fun_Refresh(*card_, slot, EquipSlotStatus::Owned);
    } else {
        mEquipmentGetWayLayer->onBtnTreeClick(EquipmentGetWayLayer::madeNode(made.equipmentId), true);
    }
    screen_.update_listItem();
}

void HeroInfoLayer::onEquipItemTranClick(int slot) {
    const EquipmentRow& piece = staticData().EquipmentData.orBlank(card_->condition[slot]);
    if (!canBeEnchanted(piece))
        return ui::pop::show(zq::text("train_can_not_process"));
    removeNode(dialog_);
    dialog_ = screen_.add<TrainEquipDialog>(*card_, slot, piece);
    dialog_->setZOrder(TrainPlace::dialogZ);
}

void HeroInfoLayer::enchantCallback() {
    screen_.update_UI();
    screen_.update_listItem();
    // The dialog may have been closed by a tap beside it before the answer came.
    if (dialog_)
        dialog_->afterTrain();
}

void HeroInfoLayer::fun_EquipChangeCallback(const NetModule::equipment::EquipChangeReply& worn) {
    screen_.update_UI();
    screen_.update_listItem();
    if (tutorial().indexId != TutorialStep::Wear) {
        userInfo().NewerInfo->setTempData({worn.playerCardId});
        tutorial().show_newer({TutorialStep::AdvanceHero});
    }
    // The step is read again, since the first offer may have changed it: if it now is AdvanceHero,
    // Enchant is not offered on top.
    if (tutorial().indexId != TutorialStep::Wear && tutorial().indexId != TutorialStep::AdvanceHero) {
        userInfo().NewerInfo->setTempData({worn.playerCardId, worn.position});
        tutorial().show_newer({TutorialStep::Enchant});
    }
}

void HeroInfoLayer::fun_CardbrokenCallack(const CardInfo& before, const CardInfo& after,
                                          const std::vector<PropsInfo>& givenBack) {
    tutorial().show_newerEnd({TutorialStep::AdvanceHero});
    // Captured by value, because this runs after the animation, when the caller's references may
    // be gone.
    const auto showResult = [this, before, after, givenBack] {
        screen_.update_UI();
        screen_.update_listItem();
        // The screen may have no row for the card, or be on another one by then.
        if (CardListScrollItem* row = screen_.cardItem(); row && row->cardInfo.id == after.id)
            row->update_cardSpriteBg();
        screen_.add<CardUpTypeLayer>(before, after, [this, givenBack] { screen_.show_CommonConfirmLayer(givenBack); });
    };
    // gatherSlots runs while the sequence is being built, so the slots set off at once and the
    // delay covers their flight. The block removes itself last, which keeps touches out until the
    // result is up.
    add<TouchBlock>().run(act::sequence(
        {act::delay(gatherSlots()), cardFlash(*this, TrainPlace::card), act::call(showResult), act::remove()}));
}

double HeroInfoLayer::gatherSlots() {
    double seconds = 0;
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        const Action flight = act::sequence({act::delay(0.05 * (slot - 1)), act::moveTo(0.25, TrainPlace::card),
                                             act::fadeOut(slot == kEquipSlots ? 0.025 : 0.05)});
        // Each pass overwrites the one before, which works because the final slot takes longest:
        // 0.25 + 0.25 + 0.025 = 0.525 seconds, against 0.2 + 0.25 + 0.05 = 0.5 for slot 5.
        seconds = flight.duration();
        equipSprites_[slot]->run(flight);
    }
    return seconds;
}

} // namespace qm
