#include "game/views/layers/combat/sea/SeaFightUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/logic/SeaLogic.h"
#include "game/views/layers/combat/public/CombatPersonLayer.h"
#include "rules/tables/CardRows.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

namespace qm {
namespace {

/// A card of the shipped content that has every skill, an ultimate among them.
int casterCard() {
    const StaticData& db = staticData();
    for (const CardRow& row : db.CardData) {
        const BrokenRow* broken = db.BrokenData.find(row.sysId);
        if (broken && std::ranges::all_of(broken->skill.items, [](int skill) { return skill != 0; }))
            return row.sysId;
    }
    return 0;
}

class SeaFightUILayerTest : public GameTest {};

// The holder of the post comes with a full pool. It casts its ultimate only once the fight has run for a moment, when
// the player's skill bar opens too.
TEST_F(SeaFightUILayerTest, TheHolderCastsNothingBeforeTheFightHasRunForAMoment) {
    enterAs("veteran");
    const int caster = casterCard();
    ASSERT_NE(caster, 0);
    for (const char* step : {"open SeaMain", "tap widget house1", "tap picture next_section.png",
                             "expect screen SeaReady", "tap widget SelectHelperBookItem #1"})
        play(step);
    play(fmt::format("alter sea.ready_back npcCardList=[[101,{},9999999,9999999,3000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                     "1,1,1,1]]",
                     caster));
    play("tap picture go_t.png");
    play("expect screen SeaFight");

    const SeaLogic& sea = logic<SeaLogic>();
    game->waitFor("the fight", [&] { return sea.fightLayer && sea.fightLayer->personLayer(); });
    const auto casts = [&] {
        int used = 0;
        for (const CombatCard* card : sea.fightLayer->combatMain().intilRivalCards())
            used += card->useSkillCount;
        return used;
    };
    // The fight starts 0.5 s after it has been built, and is held for 1.4 s.
    game->wait(0.5 + 1.2);
    EXPECT_EQ(casts(), 0);
    game->wait(1);
    EXPECT_GT(casts(), 0);
}

} // namespace
} // namespace qm
