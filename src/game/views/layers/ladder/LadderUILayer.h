#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "platform/core/Timers.h"

#include <string>
#include <vector>

namespace qm {

class BitmapLabel;
class Button;
class Label;
class LadderLogic;

/// The ladder: the player's rank and defence, three rivals to challenge, today's challenges with their purchase, the
/// cooldown with its paid end, and the ways to the boards, the revenge list, a rival's line-up and the rewards. It
/// shows what the server's `main` said, and counts the cooldown down while it is shown.
class LadderUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Ladder"};

    explicit LadderUILayer(LadderLogic& logic);

    /// Rank, rivals, challenges, cooldown and defence, in that order.
    void fillFrom(const LadderMainInfo& ladder);
    void initRavilUi(const std::vector<LadderEnemyInfo>& rivals);
    void fun_refresh_myRank(int rank);
    void fun_refreshLadderTimes(int left);
    void refreshPerCoolingTime(int seconds);
    void refreshDefenseLineup(const std::string& lineup, int power);
    void fun_show_detail(const LadderEnemyInfo& rival);

private:
    /// What the button under the challenges does; nothing until the first cooldown is shown.
    enum class ResetRole { None, Change, Reset };

    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void addTeamPanel();
    void addChallengesPanel();
    void addFooter();
    void challenge(const LadderEnemyInfo& rival);
    void openPicker(bool attack);
    void buyChallenges();
    void resetTapped();
    void endCooldown();
    void openRevenges();
    void countDown();

    LadderLogic& logic_;
    Handle<Label> rankLabel_;
    Handle<BitmapLabel> defensePower_;
    Handle<Node> defenseStrip_;
    Handle<Node> rivalRow_;
    Handle<Label> timesLabel_;
    Handle<Node> coolingPanel_;
    Handle<Label> coolingTime_;
    Handle<Button> resetButton_;
    Handle<Node> footer_;
    ResetRole resetRole_ = ResetRole::None;
    TimerId refreshScheduler_ = TimerId::None;
};

} // namespace qm
