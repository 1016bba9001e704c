#pragma once

#include "frame/base/BaseLogic.h"
#include "game/data/ladder/LadderMainInfo.h"

#include <optional>
#include <string>

namespace qm {

class LadderSelectUILayer;
class LadderUILayer;
struct PvpFightReply;

/// Makes the ladder and its line-up picker, sends the ladder's requests, and hands each challenge to the replay.
class LadderLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::LADDER;
    Handle<LadderUILayer> layer;
    Handle<LadderSelectUILayer> selectLayer;
    /// The rival of the next challenge, chosen on the ladder.
    std::optional<LadderEnemyInfo> rivalData;

    LadderLogic();

    /// "Ladder" asks for the main data, which the record may answer. "LadderSelect" leads back to the ladder.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    /// Back from the boards: the ladder as it was.
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    SentRequest fun_GetLadderMain();
    SentRequest fun_LadderFight(const std::string& lineup);
    SentRequest LadderRecover();
    SentRequest fun_ladderResetTime();
    SentRequest fun_resetRival();
    SentRequest fun_getEnemyDetail(const LadderEnemyInfo& rival);
    /// The ladder shows the new defence once the server has taken it.
    SentRequest saveDefenseLineup(const std::string& lineup);
    /// Claims today's rank reward, unless it is taken or not there yet. No control of the ladder claims it: the
    /// server puts the reward into the gift box at the boards' hour.
    void fun_LadderGetReward();
    /// Opens the boards, whose way back leads here.
    void fun_2Rank();

private:
    void MainBack();
    void FightBack(const PvpFightReply& fight);
    void RecoverBack();
    void ResetBack();
    void ResetRivalBack();
    void DetailBack(int memberId);
    void SaveDefenseBack();
    void GetRewardBack(const LadderRewardReply& reward);
};

} // namespace qm
