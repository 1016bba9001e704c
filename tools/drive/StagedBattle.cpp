/*
 * Puts a made-up section into the game's tables and opens a battle in it directly. `setup`
 * prepares the server's side before a playthrough starts, and `open` then does the client's side
 * on the running game. Both go through `addSection` with the same id, because server and client
 * each look the section up in their own data.
 */
#include "tools/drive/StagedBattle.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/logic/CombatLogic.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/FightContainer.h"

namespace qm::drive {
namespace {

void addSection(StaticData& data) {
    constexpr int kId = StagedBattle::kSectionId;
    data.ChapterData.put({.sysId = kId, .type = ChapterType::Activity});
    data.SectionData.put({.sysId = kId,
                          .name = "演武场",
                          .chapterId = kId,
                          .count = 99,
                          .needEnergy = 6,
                          .idrop = "1,1031;2,2101",
                          .sceneId = 1});
}

} // namespace

PlaythroughSetup StagedBattle::setup(Value changes) const {
    // The stage's own section id is overwritten, so that it fits the section added here. The list
    // holds this one stage and replaces the content's `stages`.
    const Value stages = Value::row(Value(stage).set("sectionId", kSectionId));
    return {.player = "veteran", .changes = std::move(changes), .changeContent = [stages](server::Content& content) {
                addSection(content.data);
                content.settings.set("stages", stages);
            }};
}

CombatFightLayer& StagedBattle::open(Playthrough& game) const {
    addSection(NativeDbManager::fun_Instance().data);
    CombatLogic& combat = logic<CombatLogic>();
    // Runs as the callback of the request below, so it takes a copy of `star` and does not hold on
    // to `this`. The section has to be in the client's data by then, as `at` looks it up.
    const auto show = [star = star] {
        auto& fight = dynamic_cast<CombatFightLayer&>(*fightContainer().enter("CombatFight"));
        fight.setReturnType("Main");
        fight.setSection(staticData().SectionData.at(kSectionId), star);
        fight.setLoadingLayer(dialogContainer().fun_ShowLoading());
        fight.prevLoadCardArmature();
    };
    BaseLogic::fun_BlockRequest(NetModule::combat::ready, CombatReadyRequest{kSectionId, 0, positions},
                                {&combat, show});
    // The layer exists only after the callback has run, and its `personLayer` may come later
    // still, so both are waited for before the pointer is followed.
    game.waitFor("the battle", [&] { return combat.layer && combat.layer->personLayer(); });
    return *combat.layer;
}

} // namespace qm::drive
