#pragma once

#include "game/views/layers/train/TrainPanel.h"
#include "rules/NetModule.h"
#include "rules/tables/CardRows.h"
#include "util/Numbered.h"

#include <vector>

namespace qm {

class CardInfo;
class CardSpriteDetial;
class EquipSprite;
class EquipmentGetWayLayer;
class EquipmentLayer;
class TrainEquipDialog;
class TrainSystemUILayer;
enum class EquipSlotStatus;
struct PropsInfo;

/// The first tab of the training screen: the selected card between its six equipment slots. What a slot opens stands on
/// that screen, which owns the panel.
class HeroInfoLayer : public TrainPanel {
public:
    explicit HeroInfoLayer(TrainSystemUILayer& screen);

    void fun_Refresh(const CardInfo& card);
    /// Where on the screen the card shows its n-th star.
    Vec2 starPlace(int star) const;

    // These show a change that has been made to the card and the bag.
    void fun_EquipChangeCallback(const NetModule::equipment::EquipChangeReply& worn);
    void enchantCallback();
    void fun_CardbrokenCallack(const CardInfo& before, const CardInfo& after, const std::vector<PropsInfo>& givenBack);

private:
    /// Closes the slot panel and the tree, and draws the slots anew.
    void fun_RefreshEquip();
    void openSlotPanel(int slot, EquipSlotStatus status);
    void onSlotAction(int slot);
    void onEquipItemTranClick(int slot);
    void fun_SynthesisEquipmentCallback(const NetModule::equipment::SynthesisReply& made, int slot);
    /// Sends the slots flying into the card, and gives the seconds that this takes.
    double gatherSlots();

    TrainSystemUILayer& screen_;
    const CardInfo* card_ = nullptr;
    Handle<CardSpriteDetial> cardSprite_;
    Numbered<Handle<EquipSprite>, kEquipSlots> equipSprites_;
    /// Holds the mask, the slot panel and the tree.
    Handle<Node> slotDialog_;
    Handle<EquipmentLayer> mEquipmentLayer;
    Handle<EquipmentGetWayLayer> mEquipmentGetWayLayer;
    Handle<TrainEquipDialog> dialog_;
};

} // namespace qm
