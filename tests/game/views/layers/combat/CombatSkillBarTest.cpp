/*
 * Feeds energy, casts and a death to the skill bar of a three-fighter replay and reads back the
 * face and height of each button. The waits give the buttons time to turn and move, so the checks
 * see them at rest. Energy carries over from step to step, which makes the order of the steps
 * matter.
 */
#include "game/views/layers/combat/pvp/PVPCombatSkillLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "platform/core/Locations.h"
#include "tests/support/EngineTest.h"

namespace qm {
namespace {

/// Which face a button shows, and at what height it stands.
struct Face {
    bool ultimate;
    double y;
    bool operator==(const Face&) const = default;
};

/// The bar of a replay, which turns its buttons by the side's energy alone.
class CombatSkillBarTest : public EngineTest {
protected:
    CombatSkillBarTest() : EngineTest(960, 640, locations::assets()) {
        EXPECT_EQ(db.fun_LoadData(locations::serverData() / "static.db"), std::nullopt);
        std::vector<CombatCommonCardEntity> fighters;
        for (FighterId id : {1, 2, 3})
            fighters.push_back({.id = id, .blood = 9, .maxBlood = 9, .cardData = &*db.CardData.begin()});
        bar = &scene().add<PVPCombatSkillLayer>(fighters, PvpKind::Ladder);
    }

    // Relies on the bar keeping its buttons as direct children; their order there is the order of
    // the result.
    std::vector<Face> faces() const {
        std::vector<Face> seen;
        for (Node* child : bar->children()) {
            if (const auto* button = dynamic_cast<CombatSkillSprite*>(child))
                seen.push_back({button->showsUltimate(), button->position().y});
        }
        return seen;
    }

    StaticData& db = NativeDbManager::fun_Instance().data;
    PVPCombatSkillLayer* bar = nullptr;
};

constexpr Face kCard{false, 30};
constexpr Face kReady{true, 75};

TEST_F(CombatSkillBarTest, AnUltimateCoolsItsButtonWhileEnergyLastsAndRestsThemAllWhenItIsSpent) {
    bar->energyChangeDelegate(2400);
    wait(1.5);
    EXPECT_EQ(faces(), std::vector(3, kReady));

    // 1400 is still enough for an ultimate, so button 1 keeps its height of 75 and only turns its
    // face until it has cooled.
    bar->spendUltimate(1);
    bar->energyChangeDelegate(1400);
    wait(1);
    EXPECT_EQ(faces(), (std::vector{Face{false, 75}, kReady, kReady})) << "cooling down";
    wait(2.5);
    EXPECT_EQ(faces(), std::vector(3, kReady));

    // 400 is too little for anyone, so the buttons that did not cast go down to 30 as well.
    bar->spendUltimate(2);
    bar->energyChangeDelegate(400);
    wait(2);
    EXPECT_EQ(faces(), std::vector(3, kCard));
    bar->energyChangeDelegate(1000);
    wait(1.5);
    EXPECT_EQ(faces(), std::vector(3, kReady)) << "risen again";

    // A fallen fighter's button leaves by the lower edge, to 100 below it.
    bar->DeadDelegate(3);
    wait(3);
    EXPECT_EQ(faces().back(), (Face{false, -100}));
}

} // namespace
} // namespace qm
