#pragma once

#include "frame/base/BaseLayer.h"
#include "game/data/task/TaskMainInfo.h"

#include <string_view>

namespace qm {

struct CampaignBattleResult;
class SectionScreen;

/// The screen after a campaign battle. A win leads through its reward, level-up and new-system pages; a loss points at
/// ways to grow stronger. The reply to the battle's result has written a win into the campaign's progress; whichever
/// way the player leaves, the screen shows it, once, on the section screen if that still waits in the cache.
class TaskCombatResultLayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "TaskCombatResult", .cached = true};

    TaskCombatResultLayer();

    /// The battle's result must be booked, and `combatMainInfo()` hold the player's values from before.
    void initLayer(const CampaignBattleResult& battle);

    bool verifyHasNextCombat() const { return nextSection().section != nullptr; }

    // The ways out.
    void fun_combatAgain();
    void fun_combatNextSection();
    /// To another feature; the section screen is given up.
    void jumpToMain(std::string_view target);

private:
    enum class Page { Failure, Reward, Levelup, SystemOpen };

    void showWin(const CampaignBattleResult& battle);
    void showFailure(std::string_view title);
    void advance();
    void showLevelup();
    void showSystemOpen();

    NextSection nextSection() const;
    bool hasAttempts() const;
    void jumpToLayer();
    void updateTaskInfo();
    void showOpened(SectionScreen* screen, const OpenedSections& opened);
    void moveToNextSection(SectionScreen* screen) const;
    void dropReturnScreen() const;

    SectionEntry combat_native_entity;
    /// The win that is still to be shown on the section screen.
    std::optional<BookedWin> unshownWin_;
    bool b_isLevelup = false;
    bool isNext = false;
    Page page_ = Page::Failure;
    /// The page and its buttons.
    Node& content_;
};

} // namespace qm
