/*
 * Lets the player choose a line-up with a LineupPicker and passes the confirmed one on according
 * to the type. The type has to be set before initLayer, which takes from it both the starting
 * cards and the picture given to the picker. On confirming, a defence goes to the logic to be
 * saved, while an attack is first remembered in the user's config and then sent to the fight
 * callback or the ladder.
 */
#include "game/views/layers/ladder/LadderSelectUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/UserConfigManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "game/logic/LadderLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/lineup/LineupPicker.h"

namespace qm {

LadderSelectUILayer::LadderSelectUILayer(LadderLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo("Ladder", [this] {
        playEffect(Effect::CloseButton);
        // The ladder is shown as it was, without asking the server.
        if (returnType == "Ladder")
            ladderInfo().holdForReturn();
        rootContainer().fun_Show(returnType);
    });
    ui::addBackdrop(*this, "ladder_ui/rankwar_bg.jpg");
    ui::createSprite({.pic = "task_ui/res/shadowunder_bg.png", .anchor = Anchor::bottomLeft, .parent = this});
}

void LadderSelectUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
}

void LadderSelectUILayer::initLayer() {
    // A second call leaves the existing picker, and the choice made in it, alone.
    if (picker_)
        return;
    const UserConfigManager& options = UserConfigManager::fun_Instance();
    // An attack starts from the line-up last confirmed, or from no cards when none is stored.
    const Lineup start{lineupType_ == Type::Attack ? options.Data.ladderAtkLineup.value_or(std::vector<int>{})
                                                   : lineupIds(ladderInfo().defenseLineup)};
    picker_ = add<LineupPicker>(start, lineupType_ == Type::Attack ? "task_ui/res/go_t.png" : "ladder_ui/ok_t.png",
                                [this](const Lineup& lineup) { confirm(lineup); });
}

void LadderSelectUILayer::confirm(const Lineup& lineup) {
    if (lineupType_ == Type::Defense) {
        logic_.saveDefenseLineup(lineup.text());
        return;
    }
    // Stored before the fight is asked for, so the choice is kept whatever the reply.
    UserConfigManager::fun_Instance().updateLadderAtkLineup(lineup.ids);
    if (fightBtnCallback_)
        fightBtnCallback_(lineup.text());
    else
        logic_.fun_LadderFight(lineup.text());
}

} // namespace qm
