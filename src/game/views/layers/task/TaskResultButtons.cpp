/*
 * Places the buttons of a battle's result and forwards their presses to the result screen, which
 * does the navigation. Back is added in every mode and shows at once; again and next follow only
 * after a win or a loss, and fade in together.
 */
#include "game/views/layers/task/TaskResultButtons.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/task/TaskCombatResultLayer.h"

namespace qm {
namespace {

constexpr Vec2 kBack{916, 606};
constexpr Vec2 kAgainAfterWin{898, 196};
constexpr Vec2 kAgainAfterLoss{772, 76};
constexpr Vec2 kNext{898, 76};
constexpr double kFadeSeconds = 1.5;

// Asked when back is pressed, not when the buttons are built, so the tutorial step of that moment
// picks the screen.
bool tutorialLeadsToTasks() {
    return tutorial().indexId == TutorialStep::DailyTask || tutorial().indexId == TutorialStep::DailyTaskBoard;
}

} // namespace

TaskResultButtons::TaskResultButtons(TaskCombatResultLayer& result, Ways ways) {
    ui::createButton(
        {.norPic = "top_ui/backtomain_n.png", .selPic = "top_ui/backtomain_s.png", .pos = kBack, .parent = this},
        onRelease([&result] {
            playEffect(Effect::CloseButton);
            result.jumpToMain(tutorialLeadsToTasks() ? "TaskGoalChapter" : "Main");
        }));
    if (ways == Ways::BackOnly)
        return;

    // After a win it sits 120 above next, (898, 196) over (898, 76); after a loss it is to the
    // left of next at the same height.
    Button& again = ui::createButton({.norPic = "combat_ui/combat_again.png",
                                      .pos = ways == Ways::AfterWin ? kAgainAfterWin : kAgainAfterLoss,
                                      .parent = this},
                                     onRelease([&result] { result.fun_combatAgain(); }));
    Button& next = ui::createButton({.norPic = "combat_ui/next_section.png",
                                     .disPic = "combat_ui/next_section_disable.png",
                                     .pos = kNext,
                                     .parent = this},
                                    onRelease([&result] { result.fun_combatNextSection(); }));
    // With no battle to follow, the button stays in its place but disabled.
    next.setEnabled(result.verifyHasNextCombat());
    for (Button* button : {&again, &next}) {
        button->setOpacity(0);
        button->run(act::fadeIn(kFadeSeconds));
    }
}

} // namespace qm
