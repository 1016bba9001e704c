/*
 * Checks that the battlefield's views end up as the engine's fighters do, and that ultimates slow,
 * grey and darken the right things and undo it again. In the random battles the engine writes its
 * actions as text, which is parsed, noted and filed with the field, and the field plays them tick
 * by tick. The field in turn pauses and resumes the engine when it dims. The later tests need no
 * engine: they file a single ultimate by hand and look at the clock, the colours and the dark
 * layer.
 */
#include "game/views/layers/combat/public/CombatPersonLayer.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/data/battle/BattleFiles.h"
#include "platform/core/Locations.h"
#include "platform/core/Value.h"
#include "platform/engine/animation/Skeleton.h"
#include "platform/engine/nodes/Shapes.h"
#include "rules/combat/CombatCardHelp.h"
#include "rules/combat/CombatMain.h"
#include "server/ledger/Stage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Nodes.h"
#include "tests/support/RandomBattle.h"

#include <optional>

namespace qm {
namespace {

/// Battles of the shipped cards, played from the engine onto a battlefield as a fight screen does it.
class CombatPersonLayerTest : public EngineTest {
protected:
    // Loads the static data into the shared manager. The member db refers to it and is bound
    // before this body runs, so it can be used here.
    CombatPersonLayerTest() : EngineTest(960, 640, locations::assets()) {
        EXPECT_EQ(db.fun_LoadData(locations::serverData() / "static.db"), std::nullopt);
    }

    CombatLineup randomSide(const Dice& roll) {
        CombatLineup side;
        for (int size = 3 + roll(2); size > 0; --size) {
            const CardRow& row = *std::next(db.CardData.begin(), roll(db.CardData.size() - 1));
            CardRecord card{.cardId = row.sysId, .level = 10, .star = 1};
            // A skill gets a level only where the card has one in that slot; empty slots stay at
            // 0.
            for (int k = 1; k <= kCardSkills; ++k)
                card.skill[k] = db.BrokenData.at(row.sysId).skill[k] != 0 ? 10 : 0;
            side.push_back(server::fighterOf(db, card));
            side.back().adSuck = roll(30);
            // The figure must be loaded before a view of the card is built, so it is done while
            // the side is drawn up.
            ArmatureManager::fun_Instance().fun_DirectorParseArmatureFile({kFigureFolder, std::to_string(row.image)},
                                                                          Keep::Temporary);
        }
        return side;
    }

    // Three kinds of rows state the health that a fighter is left with. A later row overwrites an
    // earlier one, so the map ends with the engine's last word.
    void note(const CombatBaseActionEntity& row) {
        if (const auto* blow = row.as<CombatNormalBlowAction>())
            newestHealth[row.id] = blow->blood;
        else if (const auto* hit = row.as<CombatSkillBlowAction>())
            newestHealth[row.id] = hit->blood;
        else if (const auto* heal = row.as<CombatBloodAction>())
            newestHealth[row.id] = heal->currentBlood;
    }

    /// With `sweptAfter`, the field is settled that long after the end, as the sea's sweep does.
    void fight(unsigned seed, double frameTime, std::optional<double> sweptAfter = std::nullopt) {
        // The line-ups and the battle have separate dice from the same seed. A seed thus repeats
        // the same battle, and draws for one do not shift the other.
        const Dice roll = seededDice(seed);
        SteppedCombatTimer timer;
        CombatMain battle({db, seededDice(seed), cardHelp, timer});
        // Drawn in a statement of its own, because C++ leaves the order of arguments open. Two
        // draws within the call below could swap the sides between compilers.
        const CombatLineup own = randomSide(roll);
        const CombatMain::Fighters fighters = battle.initData(own, randomSide(roll), 1);
        int drops = 0;
        // The dimming hook closes the circle: the field dims for an ultimate, which holds the
        // engine back until the field is bright again.
        auto& field = scene().add<CombatPersonLayer>(
            CombatPersonLayer::Style{},
            CombatPersonLayer::Hooks{
                .rewardDelegate = [&](Vec2, int, Amount) { ++drops; },
                .dimmingChanged = [&](bool dimmed) { dimmed ? battle.pauseFight() : battle.resumeFight(); }});
        field.addFighters(fighters.self, FighterSide::Own);
        field.addFighters(fighters.rival, FighterSide::Rival);

        bool ended = false;
        // An empty text brings no rows and is passed over. The others are noted before the field
        // gets them, so the expected health does not depend on how the field plays them.
        const auto file = [&](const std::string& text) {
            if (text.empty())
                return;
            const auto group = CombatTickGroup::read(Value::parse(text), db);
            for (const CombatBaseActionEntity& row : group.rows)
                note(row);
            field.file(group);
        };
        battle.startSeaFight({[&](int tick) { field.playTick(tick); }, file, [&](WaveResult) { ended = true; }}, 1);
        while (!ended) {
            engine.step(frameTime);
            // The engine's timer is slowed by the same scale as the views. At a scale of 0.6, a
            // frame of 0.13 s moves it by 0.078 s.
            timer.step(frameTime * clock.timeScale());
            // A ready ultimate is started by a roll and not at once, so that it falls at varied
            // moments of the battle.
            if (const CombatCard* card = battle.getSelfSkillCard(); card && roll(9) == 0)
                battle.startUltimateSkill(card->id);
        }
        // Nothing is released by force: whatever an attack left waiting must come by itself, or with the sweep.
        if (sweptAfter) {
            wait(*sweptAfter);
            field.settle();
        }
        wait(4);

        for (const CombatCards* side : {&battle.intilSelfCards(), &battle.intilRivalCards()}) {
            for (const CombatCard* card : *side)
                expectAsInEngine(*card, field.findView(card->id)->hero());
        }
        // One reward for each fallen rival, neither lost nor paid twice.
        EXPECT_EQ(drops, std::ranges::count(battle.intilRivalCards(), false, &CombatCard::isAlive));
        const auto fallen = std::ranges::count(battle.intilSelfCards(), false, &CombatCard::isAlive);
        // The stars follow the own losses: none gives 3, one gives 2, and more give 1.
        EXPECT_EQ(field.getStar(), fallen == 0 ? 3 : fallen == 1 ? 2 : 1);
        // The hooks hold references to drops and battle, which end with this method, so the field
        // has to leave the scene first.
        field.removeFromParent();
    }

    // The health is compared for the living alone. A fighter without a noted row was not touched
    // and must still be at its maximum.
    void expectAsInEngine(const CombatCard& card, const CombatCardActor& actor) {
        EXPECT_EQ(actor.isDead(), !card.isAlive()) << "card " << card.cardData.sysId;
        const auto newest = newestHealth.find(card.id);
        if (card.isAlive()) {
            EXPECT_EQ(actor.getHp(), newest != newestHealth.end() ? newest->second : actor.getMaxhp());
        }
    }

    StaticData& db = NativeDbManager::fun_Instance().data;
    CombatCardHelp cardHelp;
    std::map<FighterId, std::int64_t> newestHealth;
};

TEST_F(CombatPersonLayerTest, EveryViewEndsAsItsCardDoesInTheEngine) {
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds run with smooth frames of about 0.033 s, odd ones with coarse frames of 0.13
        // s, where more falls due within one frame.
        fight(seed, seed % 2 == 0 ? 1.0 / 30 : 0.13);
    }
}

// The sea sweeps the field 1 s after the end, cancelling the timers of the field and of the fighters. The blows that
// were still on their way land all the same, right then.
TEST_F(CombatPersonLayerTest, TheSweepOfASeaFightLosesNoBlow) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds are swept after 1 s and odd ones right at the end, while the last blows may
        // still be on their way.
        fight(seed, 1.0 / 30, seed % 2 == 0 ? 1.0 : 0.0);
    }
}

TEST_F(CombatPersonLayerTest, NoHitIsLostWhenEffectsHaveNoKeyFrameOrNoKnownFlight) {
    // The parity of the id sets the type, so effect 7 gets 1 and effect 8 gets 0, and both kinds
    // occur in the battles.
    db.EffectData.update([](EffectRow& effect) {
        effect.keyFrame = 0;
        effect.txType = effect.sysId % 2;
    });
    for (unsigned seed = 1; seed <= 3; ++seed)
        fight(seed, 0.05);
}

TEST_F(CombatPersonLayerTest, LeavingDuringAnUltimateRestoresTimeAndActions) {
    const CardRow& hero = *db.CardData.begin();
    ArmatureManager::fun_Instance().fun_DirectorParseArmatureFile({kFigureFolder, std::to_string(hero.image)},
                                                                  Keep::Temporary);
    auto& field = scene().add<CombatPersonLayer>(CombatPersonLayer::Style{}, CombatPersonLayer::Hooks{});
    field.addFighters({{.id = 1, .blood = 9, .maxBlood = 9, .cardData = &hero}}, FighterSide::Own);
    // Belongs to the scene and not to the field, so it shows what an ultimate does to the actions
    // of others.
    Node& bystander = scene().add();
    bystander.run(act::moveBy(1, {100, 0}));
    const SkillRow& ultimate = db.SkillData.at(db.BrokenData.at(hero.sysId).skill[1]);
    // The second number of the row is the id of the acting fighter. Filing only stores the rows of
    // tick 1; playTick(1) sets them off.
    field.file({1, {{2, 1, CombatSkillAttackAction{.bigSkill = true, .skillData = &ultimate}}}});
    field.playTick(1);
    wait(0.5);
    EXPECT_EQ(clock.timeScale(), 0.6);
    // Slow motion alone would let it come to about 30 in this time, as 0.5 s at a scale of 0.6 is
    // 0.3 of its way. Less than 15 means that it is held as well.
    EXPECT_LT(bystander.position().x, 15);

    field.removeFromParent();
    wait(1);
    EXPECT_EQ(clock.timeScale(), 1);
    // The move was held and not cancelled, so it reaches its full 100 once the field is gone.
    EXPECT_NEAR(bystander.position().x, 100, 1e-6);
}

TEST_F(CombatPersonLayerTest, AnOwnUltimateGreysTheOthersAndARivalOneDoesNot) {
    const CardRow& hero = *db.CardData.begin();
    ArmatureManager::fun_Instance().fun_DirectorParseArmatureFile({kFigureFolder, std::to_string(hero.image)},
                                                                  Keep::Temporary);
    auto& field = scene().add<CombatPersonLayer>(CombatPersonLayer::Style{}, CombatPersonLayer::Hooks{});
    const auto fighter = [&](FighterId id, int row) {
        return CombatCommonCardEntity{.id = id, .blood = 9, .maxBlood = 9, .posX = 2, .posY = row, .cardData = &hero};
    };
    field.addFighters({fighter(1, 1), fighter(2, 3)}, FighterSide::Own);
    field.addFighters({fighter(3, 1)}, FighterSide::Rival);
    const auto colours = [&] {
        std::vector<Color> seen;
        for (FighterId id : {1, 2, 3})
            seen.push_back(field.findView(id)->armature()->color());
        return seen;
    };
    const Color grey{125, 125, 125};
    const SkillRow& ultimate = db.SkillData.at(db.BrokenData.at(hero.sysId).skill[1]);

    // Fighter 3 is the rival. Its ultimate must leave both the colours and the speed of the clock
    // alone.
    field.file({1, {{2, 3, CombatSkillAttackAction{.bigSkill = true, .skillData = &ultimate}}}});
    field.playTick(1);
    wait(0.3);
    EXPECT_EQ(colours(), std::vector<Color>(3, Color::white())) << "a rival's ultimate in a campaign battle";
    EXPECT_EQ(clock.timeScale(), 1);

    field.file({2, {{4, 1, CombatSkillAttackAction{.bigSkill = true, .skillData = &ultimate}}}});
    field.playTick(2);
    wait(0.3);
    // The caster stays bright, while the comrade beside it greys just as the rival does.
    EXPECT_EQ(colours(), (std::vector<Color>{Color::white(), grey, grey}));
    EXPECT_EQ(clock.timeScale(), 0.6);
    wait(1.5);
    EXPECT_EQ(colours(), std::vector<Color>(3, Color::white()));
    EXPECT_EQ(clock.timeScale(), 1);
}

// The dark layer of an ultimate darkens the whole width under the fighters, however far the campaign's field has
// scrolled, and also on the replay's field, which stands lower and may be mirrored.
TEST_F(CombatPersonLayerTest, TheDimmingOfAnUltimateStaysCentredOnTheScreen) {
    const CardRow& hero = *db.CardData.begin();
    ArmatureManager::fun_Instance().fun_DirectorParseArmatureFile({kFigureFolder, std::to_string(hero.image)},
                                                                  Keep::Temporary);
    const SkillRow& ultimate = db.SkillData.at(db.BrokenData.at(hero.sysId).skill[1]);
    // The campaign's field is tried unscrolled and scrolled by 250, the replay's field at its
    // lower place, plain and mirrored.
    const struct {
        bool isReplay;
        Vec2 place;
        bool mirrored;
    } cases[] = {{false, {0, 0}, false},
                 {false, {-250, 0}, false},
                 {true, {-43.65, 119.3}, false},
                 {true, {-43.65 + 40, 119.3}, true}};
    for (const auto& c : cases) {
        auto& field = scene().add<CombatPersonLayer>(CombatPersonLayer::Style{.isReplay = c.isReplay},
                                                     CombatPersonLayer::Hooks{});
        field.setSize(kDesignSize);
        field.setAnchor(Anchor::bottom);
        // The anchor then serves as the pivot of the scaling and does not shift the field, so a
        // scale of -1 mirrors it around its middle.
        field.setAnchorIsPivotOnly(true);
        field.setPosition(c.place);
        field.setScaleX(c.mirrored ? -1 : 1);
        field.addFighters({{.id = 1, .blood = 9, .maxBlood = 9, .cardData = &hero}}, FighterSide::Own);
        field.file({1, {{2, 1, CombatSkillAttackAction{.bigSkill = true, .skillData = &ultimate}}}});
        field.playTick(1);
        const std::vector<Veil*> veils = nodesOf<Veil>(field);
        ASSERT_EQ(veils.size(), 1u) << c.place.x;
        // Measured in the scene and not in the field, so the field's shift and mirroring are
        // included. A width of 1500 around 480 reaches from -270 to 1230, well past both edges of
        // the 960 wide screen.
        const Rect covered = veils[0]->worldBounds();
        EXPECT_NEAR(covered.center().x, 480, 1e-6) << c.place.x;
        EXPECT_NEAR(covered.y, 0, 1e-6) << c.place.x;
        EXPECT_NEAR(covered.width, 1500, 1e-6);
        EXPECT_NEAR(covered.height, 640, 1e-6);
        // The replay darkens less than the campaign's battle does.
        EXPECT_EQ(veils[0]->opacity(), c.isReplay ? 150 : 180);
        field.removeFromParent();
        wait(1);
    }
}

} // namespace
} // namespace qm
