#include "game/views/layers/encounter/EncounterSelectUILayer.h"

#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/logic/EncounterLogic.h"
#include "game/views/layers/lineup/LineupPicker.h"

namespace qm {

EncounterSelectUILayer::EncounterSelectUILayer(EncounterLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo("Encounter");
    ui::addBackdrop(*this, "ladder_ui/rankwar_bg.jpg");
    // A shade above the book and one below it.
    ui::createSprite({.pic = "task_ui/res/shadowupside_bg.png",
                      .anchor = Anchor::topLeft,
                      .pos = {0, kDesignSize.height},
                      .parent = this});
    ui::createSprite({.pic = "task_ui/res/shadowunder_bg.png", .anchor = Anchor::bottomLeft, .parent = this});
    add<LineupPicker>(Lineup{lineupIds(player().ShakeInfo->lineupStr)}, "ladder_ui/ok_t.png",
                      [this](const Lineup& lineup) { confirm(lineup); });
}

void EncounterSelectUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
}

void EncounterSelectUILayer::confirm(const Lineup& lineup) {
    // The team is the encounter's only once the server has taken it; the reply leads back.
    logic_.saveLineup(lineup.text());
}

} // namespace qm
