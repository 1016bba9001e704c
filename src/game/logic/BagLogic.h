#pragma once

#include "frame/base/BaseLogic.h"
#include "game/data/bag/BagItem.h"
#include "platform/core/Geometry.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qm {

class BagItemNode;
class BagUILayer;
class CardFeeding;
struct CardExpRow;

/// Makes the bag screen, and sells, uses and composes what is in the bag. The handlers apply each reply to the stacks
/// that its request named, so the bag stays right even if the screen has gone by then.
class BagLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::BAG;

    Handle<BagUILayer> layer;
    Handle<BagItemNode> selectedItem;
    /// Where in the world a cell was last tapped; absent after a change of tab.
    std::optional<Vec2> touchPos;
    /// The stacks ticked for a sale of several.
    std::set<int> mMulSelectedItems;

    BagLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    /// The stack of the selected cell, as it is now.
    std::optional<BagItem> selection() const;

    /// Uses the selected prop, or opens the book in which cards are fed with it.
    void fun_UsedProp();
    /// The book closes with the answer, whatever that is.
    void send_PropUsedCardExp(const CardFeeding& feeding);
    /// Uses an energy prop without the bag screen.
    void send_UseEn_OutBagUI(int playerPropsId);

    /// Sells what is marked on the tab that is shown. The marks go with the answer, whatever that is.
    void fun_Sell();
    void fun_RequestSynthesis(int equipmentId);

    /// These notify `Bag2Encounter`, whose value is the card id as an `int`.
    void goto_Encounter() const;
    void goto_EncounterWithCardId(int cardId) const;

    void fun_UpdateSellBoxItems(bool ticked, int id);
    /// The coins for the marked part of the ticked stacks.
    Amount getSellPrice(BagKind tab) const;
    void fun_MulSelectedCannel() { mMulSelectedItems.clear(); }

    // No screen calls the rest.

    struct CardSummary {
        int cardId = 0;
        std::string name;
        double lift = 0;
        double spd = 0;
        double atk = 0;
        double def = 0;
        std::string from;
    };

    static CardSummary fun_RefreshCardInfo(int cardId);
    void fun_LootCard(const FragmentStack& fragments) const { goto_EncounterWithCardId(fragments.cardId); }
    static SentRequest fun_RequestGiftBox();

    /// Feeding one potion at a time: lends one from the stack ahead of the server's answer. False when none is left.
    static bool add_ExpApply(int playerPropsId);
    /// Takes the answer to the oldest of those.
    void parse_CardBackData(const CardExpRow& fed);
    /// Puts the potions of all that are unanswered back.
    static void revert_ExpApply();

private:
    SentRequest sendSale(BagKind tab) const;
    void fun_SellFinish();
    void dropSale();
    void PropsUseBack();
    void PropsUseExpBack();
    void PropsUseCardBack();
    void EquipmentSynthesisBack(const NetModule::equipment::SynthesisReply& made);

    /// The stacks of the open sale, each with the count sold as its `num`.
    std::vector<BagItem> sale_;
};

} // namespace qm
