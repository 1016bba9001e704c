#pragma once

#include "frame/base/BaseLayer.h"

namespace qm {

class Button;
class CardSprite;
class EncounterInfoLayer;
class EncounterLogic;
class FindDialogLayer;
class Label;
class TeamLineup;
class ZoomListLayer;
struct PvpFightReply;
struct ShakeMainReply;
namespace ui {
class ZoomItem;
}

/// The encounter: the experience battle and the fragment battle in a list, the counts with the hand that stands for a
/// shake, the team and the rules. A shake of the device, or a tap on the hand, asks the server for a rival of the
/// battle in view; the server's fight is replayed on this screen only. The accelerometer is on while it is shown.
class EncounterUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Encounter", .cached = true};
    /// The battles, as the list numbers its items.
    enum class Battle { Experience = 1, Fragment = 2 };

    explicit EncounterUILayer(EncounterLogic& logic);

    /// Asks for the main data; at every opening.
    void fun_Inited() override;

    /// A shake: sends `find`, unless one is under way, the fragment battle has no hero, or no battle is left.
    void fun_btn_Start();
    void fun_btn_Recover();
    /// Closes the find dialog, and frees the shake.
    void fun_btn_Close();

    void update_ShakeMainBack(const ShakeMainReply& reply);
    void update_ShakeFindBack(int status);
    void update_ShakeFindResultBack(const PvpFightReply& push);
    void update_ShakeRecoverBack();
    /// The fragment battle, for the hero of this card; its slot then leads back to the bag.
    void update_Bag2Encounter(int cardId);
    void refreshLineup();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void addBattleList();
    void addArrows();
    void addTeamStrip();
    void addRulesButton();
    void listenToShakes();
    void fun_onScrollItemCreate(ui::ZoomItem& item);
    void fun_onScrollItemSelect(ui::ZoomItem& item);
    void addFragmentSlot(Node& item);
    /// Shows the hero of the fragment battle in its slot, if the slot is made.
    void showFragment();
    void showBattle(Battle battle);
    void moveToBattle(Battle battle);
    void openFragmentPicker();
    void fun_BattleType_Select();
    void fight(const PvpFightReply& push);
    void removeTopMask();

    EncounterLogic& logic_;
    bool shakeFlag_ = true;
    Battle selectTypeIndex_ = Battle::Experience;
    int selectCardId_ = 0;
    /// Whether the fragment's hero came from the bag, to which the slot then leads.
    bool fromBag_ = false;
    /// Set once a replay has begun, which leaves this screen.
    bool replaying_ = false;
    Handle<FindDialogLayer> findDialogLayer_;
    Handle<Node> topMask_;
    Handle<ZoomListLayer> m_ScrollList_;
    Handle<Button> upArrow_;
    Handle<Button> downArrow_;
    Handle<EncounterInfoLayer> encounterInfoLayer_;
    Handle<TeamLineup> linup_;
    Handle<CardSprite> img_Battle_Card_;
    Handle<Label> noneFragLbl_;
};

} // namespace qm
