#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"
#include "platform/engine/Node.h"

#include <functional>
#include <vector>

namespace qm {

struct NewerRow;

/// The tutorial's steps that the game names: ids of rows of the tutorial table, which the content may or may not
/// hold. A group is named after its first step, which is what the server keeps of it. Steps are listed by group, and
/// a comment says where a step is offered when its name does not.
enum class TutorialStep {
    None = 0,

    Opening = 1, ///< The store button, after the opening dialogue.
    StoreRecruit = 2,
    LotteryReels = 3,
    FreeSpins = 6,
    ScriptedSpin = 9, ///< Its prize is the hero whom the tutorial recruits.
    Partner = 16,     ///< The second hero arrives.

    FirstRecruit = 10,
    FirstRecruitStore = 11,

    FirstBattle = 101, ///< On the home wheel.
    FirstChapter = 102,
    SectionIntro = 103,
    FirstSection = 104,
    FirstTile = 105,
    SecondTile = 106,
    ThirdTile = 107,
    StartBattle = 108,
    Ultimate = 2001,
    BattleResult = 109,

    WearEquipment = 201,
    FirstSlot = 202,
    SlotTapped = 203, ///< Ended by tapping an equipment slot.
    Wear = 204,
    AdvanceHero = 205, ///< Opens on wearing a hero's last piece.
    AdvancePanel = 206,
    Advanced = 208,
    ConditionFailed = 210, ///< Ended whenever a group's opening condition fails.
    WheelAfterFailure = 211,
    ContinueAdventure = 250, ///< On the home wheel.
    NextChapter = 251,
    NextSection = 252,

    CompleteEquipment = 301,
    HeroBadge = 302,
    HeroList = 303,

    MailButton = 406,
    MailCategories = 407, ///< On the mailbox's main screen.

    ClaimTask = 501,
    TaskButton = 502,
    TaskGiftBox = 503,
    AchievementTab = 505,
    ChaptersAfterTasks = 506,
    SectionsAfterTasks = 507, ///< Also offered by the training screen.
    RecruitAfterTasks = 508,

    DailyTask = 601,
    DailyTaskBoard = 602,

    HomeLesson = 901,
    AchievementLesson = 1101,

    RecruitFromFragments = 1200,
    FragmentsInTraining = 1201,
    FragmentList = 1202,
    RecruitWheel = 1203, ///< On the home wheel.
    Recruit = 1204,
    Revealed = 1205, ///< The recruited hero's reveal has closed.
    TrainingAfterRecruit = 1206,

    TrainingLesson = 1301,
    HomeTaskLesson = 1400,
    TaskBoardLesson = 1401,

    EliteChapter = 1501,
    LineSwitch = 1502,
    SubChapters = 1503,
    SubSections = 1504,

    StarUp = 1601,
    StarUpButton = 1602,
    StarUpConfirm = 1603,

    Enchant = 1701,
    ChapterReward = 1801, ///< Opens on claiming the first chapter's task.

    Exchange = 1901,
    SectionsAfterExchange = 1902,
};

/// What shows the tutorial's steps over the game. The game's overlay is one.
class TutorialOverlay : public Layer {
public:
    /// The step's highlight was tapped, and the next step waits for a reply.
    bool Gotonext = false;

    /// Shows a step, unless it is shown already.
    virtual void ref_Ui(const NewerRow& step) = 0;
    virtual void fun_close() = 0;
    /// Shows the opening dialogue, unless it is shown already.
    virtual void showOpenTalk() = 0;
    /// A screen beneath shows what the player must read there: the bubble moves off it while it is shown.
    virtual void keepClearOf(const Node& panel) = 0;
};

/// The player's progress through the tutorial, as the game keeps it. The game hands it down once a run.
struct TutorialProgress {
    /// The step to start from, as the game login delivered it.
    std::function<TutorialStep()> saved;
    /// Whether the group of that step is still to be played.
    std::function<bool(TutorialStep)> pending;
    /// Whether the player's records let the group of that step begin.
    std::function<bool(TutorialStep)> conditionHolds;
    /// Keeps, and tells the server, that the tutorial goes on from that step.
    std::function<void(int saveNewerIndex)> save;
    /// Whether the player plays a woman.
    std::function<bool()> playsAWoman;
};

/// Leads a new player through the tutorial. Screens offer it their steps at fixed points, and it shows the current one.
/// Once the tutorial is finished every call does nothing, so callers need not ask first.
class NewerManager : public Singleton<NewerManager> {
public:
    using Steps = std::vector<TutorialStep>;

    /// The current step.
    TutorialStep indexId = TutorialStep::None;
    /// No group was pending at login.
    bool finished = true;
    /// The opening dialogue has been seen in this run.
    bool over_OpenTalk = false;

    void fun_Register(TutorialProgress progress) { progress_ = std::move(progress); }
    /// Starts from the progress that the game login delivered.
    void fun_init();
    void fun_initUi(TutorialOverlay& overlay);
    bool playsAWoman() const { return progress_.playsAWoman && progress_.playsAWoman(); }

    /// Shows the current step if it is among the candidates, and otherwise closes the overlay. Between two groups, the
    /// first candidate that starts a pending group opens it, if its condition holds.
    void show_newer(const Steps& candidates);
    /// Ends the current step if it is among these, and otherwise closes the overlay.
    void show_newerEnd(const Steps& ids);
    /// A reply has been delivered: a step that was waiting for the server moves on.
    void net_callback();
    void close_newer();
    /// Shows or hides the overlay without changing the step.
    void visible_newer(bool visible);
    /// A panel of a screen that a step's bubble may stand over: whatever step is shown, the bubble stays clear of it
    /// while the panel lasts.
    void keepClearOf(const Node& panel);

private:
    bool enterGroup(const Steps& candidates);
    const NewerRow* currentAmong(const Steps& ids) const;
    void update_netNewer(const NewerRow& ended);

    TutorialProgress progress_;
    Handle<TutorialOverlay> overlay_;
    /// The row shown last.
    const NewerRow* currentNewerData = nullptr;
};

/// The two heroes whom the tutorial presents. Both come with the role; which is which depends on the player's gender.
struct TutorialHeroes {
    /// The prize of the scripted spin.
    int recruited;
    int partner;
};

TutorialHeroes tutorialHeroes();

inline NewerManager& tutorial() {
    return NewerManager::fun_Instance();
}

} // namespace qm
