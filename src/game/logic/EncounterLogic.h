#pragma once

#include "frame/base/BaseLogic.h"
#include "game/data/battle/PVPCombatMainInfo.h"

#include <optional>
#include <string>

namespace qm {

class EncounterSelectUILayer;
class EncounterUILayer;
struct ShakeFindReply;
struct ShakeMainReply;

/// Makes the encounter and its team picker, sends the encounter's requests, and hands a fight that the server found to
/// the replay. A fight that comes while the encounter is not shown waits for its next showing; its rewards are booked
/// by then, since the handler books them as it arrives.
class EncounterLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::ENCOUNTER;
    Handle<EncounterUILayer> layer;
    Handle<EncounterSelectUILayer> selectLayer;

    EncounterLogic();

    /// "Encounter" asks for the main data at every opening, which the record may answer. "EncounterTeam" is the team
    /// picker, whose way back leads to the encounter.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    /// `Bag2Encounter` opens the encounter on the fragment battle, for the hero that the value names: a fragment
    /// stack of the bag, or a card id.
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    SentRequest fun_Send_ShakeMain();
    /// 0 asks for an experience battle; another card id for a battle for that hero's fragments.
    SentRequest fun_Send_ShakeFind(int cardId);
    SentRequest fun_Send_ShakeRecover();
    SentRequest saveLineup(const std::string& lineup);

    /// The fight that came while the encounter was not shown, if any; given once.
    std::optional<PvpFightReply> takeWaitingResult() { return std::exchange(waitingResult_, std::nullopt); }
    /// Leaves the encounter for the replay of a fight. False when it did not open.
    static bool fight(const PvpFightReply& push);

private:
    void ShakeMainBack(const ShakeMainReply& reply);
    void ShakeFindBack(const ShakeFindReply& reply);
    void ShakeFindResultBack(const PvpFightReply& push);
    void ShakeRecoverBack();
    void saveLineupBack();

    std::optional<PvpFightReply> waitingResult_;
};

} // namespace qm
