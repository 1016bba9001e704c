/*
 * Tours the game's screens the way a player would and judges each one's drawing and layout. The
 * routes come from gameRoutes(), and kWays adds the journey lines for those that cannot simply be
 * opened by name or left by the usual button. `visit` plays the way in, checks and photographs the
 * screen and plays the way back, and the tour returns to the home screen before the next route. A
 * second test covers the routes that open only on a direct request.
 */
#include "game/Features.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Layout.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace qm {
namespace {

using testing::IsEmpty;

/// How a player comes to a screen and leaves it again, in the lines of a journey.
struct Way {
    /// From home. Without lines, the screen is opened by its name.
    std::vector<std::string> in;
    /// From the screen to another.
    std::vector<std::string> back{"tap picture top_ui/backtomain_n.png"};
    /// The screen's id, where it is not the route's name; for an overlay, the screen beneath it.
    std::string screen;
    /// It stands over `screen`, and its way back leaves `screen` current.
    bool overlay = false;
};

const std::vector<std::string> kToSections{"tap picture main_ui/adventure_n.png", "tap picture click_n.png",
                                           "expect screen TaskMainSection"};
// Built on the list above. Objects at namespace scope are initialised from top to bottom within a
// file, so a list must stand below the ones it copies.
const std::vector<std::string> kToLineUp = [] {
    std::vector<std::string> in = kToSections;
    in.insert(in.end(), {"tap picture click_n.png", "expect screen SelectHelper"});
    return in;
}();
const std::vector<std::string> kToBattle = [] {
    std::vector<std::string> in = kToLineUp;
    in.insert(in.end(), {"tap text 陆远", "tap picture go_t.png"});
    return in;
}();
// The `alter` line has to come before the tap that starts the fight, because it changes a reply
// that is still to arrive. The fight then has up to 120 to reach its result.
const std::vector<std::string> kToVictory = [] {
    std::vector<std::string> in = kToLineUp;
    // A rival who falls at the first blow.
    in.insert(in.end(), {"tap text 陆远",
                         "alter combat.ready_back npcCardList=[[1,[[20001,1,1,0,60,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]]]]",
                         "tap picture go_t.png", "within 120 expect screen TaskCombatResult"});
    return in;
}();

const std::vector<std::string> kToSeaLineUp{"open SeaMain", "tap widget house1", "tap picture next_section.png",
                                            "expect screen SeaReady"};
const std::vector<std::string> kToSeaFight = [] {
    std::vector<std::string> in = kToSeaLineUp;
    in.insert(in.end(), {"tap widget SelectHelperBookItem #1", "tap picture go_t.png"});
    return in;
}();
// Goes the same way as kToSeaFight, with the altered reply put in before the last tap, so it
// cannot be built on that list.
const std::vector<std::string> kToSeaResult = [] {
    std::vector<std::string> in = kToSeaLineUp;
    // A holder who falls at the first blow.
    in.insert(in.end(), {"tap widget SelectHelperBookItem #1",
                         "alter sea.ready_back npcCardList=[[101,10087,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]]",
                         "tap picture go_t.png", "within 120 expect screen SeaResult"});
    return in;
}();

/// The screens that need more than their names, by their routes' names in upper case.
const std::map<std::string, Way> kWays{
    {"MAIN", {.back = {}}},
    {"TRAINSYSTEM", {.in = {"tap picture top_ui/test_n.png"}}},
    {"CARDFRAGMENT", {.in = {"tap picture top_ui/test_n.png", "tap picture common/scroll/fragment2_n.png"}}},
    {"TASKMAINSECTION", {.in = kToSections}},
    {"TASKSUBCHAPTER", {.in = {"tap picture main_ui/adventure_n.png", "tap picture task_ui/res/zhi_n.png"}}},
    {"TASKSUBSECTION",
     {.in = {"tap picture main_ui/adventure_n.png", "tap picture task_ui/res/zhi_n.png", "tap text 老街夜话"}}},
    {"SELECTHELPER", {.in = kToLineUp}},
    {"COMBATFIGHT", {.in = kToBattle, .back = {"tap picture battlebtn_n.png", "tap text 退出战斗"}}},
    {"TASKCOMBATRESULT", {.in = kToVictory}},
    {"LADDERSELECT", {.in = {"tap picture main_ui/ladder_n.png", "tap text 调整防守"}}},
    {"PVPCOMBATFIGHT",
     {.in = {"tap picture main_ui/ladder_n.png", "tap text 挑战 #1", "tap widget SelectHelperBookItem #1",
             "tap picture task_ui/res/go_t.png"},
      .back = {"within 120 tap picture top_ui/backtomain_n.png"}}},
    {"EXCHANGE", {.in = {"open Exchange"}, .screen = "EXCHANGEUI"}},
    {"SEARULE", {.in = {"open SeaRule"}, .screen = "SEAMAIN"}},
    {"SEAREADY", {.in = kToSeaLineUp}},
    {"SEAFIGHT", {.in = kToSeaFight, .back = {"tap picture combat_ui/pause_n.png", "tap text 退出战斗"}}},
    {"SEARESULT", {.in = kToSeaResult}},
    {"ENCOUNTERTEAM", {.in = {"open Encounter", "tap widget TeamLineup"}, .screen = "LADDERSELECT"}},
    {"LOGINAWARD",
     {.in = {"tap picture main_ui/event_n.png", "expect picture landreward/loginaward_bg2.png"},
      .back = {"tap 40 600", "expect no widget LandAwardUILayer"},
      .screen = "MAIN",
      .overlay = true}},
    {"GIFTBOX",
     {.in = {"open GiftBox", "expect picture giftbag/gift_bg1.png"},
      .back = {"tap 40 600", "expect no widget GiftBoxUILayer"},
      .screen = "MAIN",
      .overlay = true}},
    {"AWARDDETAIL",
     {.in = {"tap picture main_ui/event_n.png", "tap picture movie/land_award/land_award.png",
             "expect widget AwardDetailLayer"},
      .back = {"within 5 expect no widget AwardDetailLayer"},
      .screen = "MAIN",
      .overlay = true}},
};

} // namespace

// Lets googletest print a window as 960x640 when a test fails. It is found by argument-dependent
// lookup, which does not look into an unnamed namespace, so it has to stand outside the one above.
void PrintTo(const WindowSize& size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

namespace {

/// Every screen that a logic makes, opened as a player who has everything open, on a window of each shape.
class RoutesTest : public GameTest, public testing::WithParamInterface<WindowSize> {
protected:
    // Also called after a failed visit, to begin a new game from the home screen.
    void enter() {
        start({.window = GetParam(), .player = "veteran"});
        game->enter();
    }

    /// Opens the screen of a route, judges it and leaves it. What went wrong goes to `faults`; a failed step throws.
    void visit(const Route& route) {
        // The keys of kWays are in upper case, so the name is brought to the same form before the
        // lookup.
        const std::string name = upper(route.name);
        const auto known = kWays.find(name);
        // A route without an entry is opened by its name and left by the default button, since
        // `back` keeps its initial value here.
        const Way way = known == kWays.end() ? Way{.in = {"open " + name}} : known->second;
        // For an overlay this is the screen beneath: GIFTBOX expects MAIN, and its own picture is
        // checked by the last line of its way in.
        const std::string screen = way.screen.empty() ? name : way.screen;
        for (const std::string& line : way.in)
            play(line);
        play(fmt::format("expect screen {}", screen));
        play("wait 1");
        play(fmt::format("shot route-{}-{}x{}", name, GetParam().width, GetParam().height));
        game->checkDrawing();
        // Layout faults are collected and not thrown, so the visit goes on and the way back is
        // tested as well.
        for (const std::string& fault : drive::layoutFaults())
            faults.push_back(fmt::format("{}: {}", route.name, fault));
        for (const std::string& line : way.back)
            play(line);
        // Without a way back, or with an overlay, the current screen does not change and this wait
        // could not succeed. An empty name does not count as having arrived elsewhere.
        if (!way.back.empty() && !way.overlay)
            game->waitFor("a way back",
                          [&] { return !game->screen().empty() && !equalsIgnoringCase(game->screen(), screen); });
    }

    // Gathered over the whole tour and checked at its end, so that one run names every screen with
    // a fault.
    std::vector<std::string> faults;
};

TEST_P(RoutesTest, EveryScreenOpensLooksRightAndLetsThePlayerLeave) {
    enter();
    int visited = 0;
    for (const Route& route : gameRoutes()) {
        // Routes whose logic is not registered are passed over and do not count as visited.
        if (!LogicSystemManager::fun_Instance().fun_Get(route.logic))
            continue;
        ++visited;
        try {
            visit(route);
            // The way back may lead to a screen other than home, while the journeys in kWays start
            // from home.
            play("open Main");
            play("expect screen Main");
        } catch (const std::exception& failure) {
            // A failed step leaves the game on an unknown screen. The fault is noted under the
            // route's name, and a new game lets the next route start from home.
            faults.push_back(fmt::format("{}: {}", route.name, failure.what()));
            enter();
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    // Without this, a tour that skipped every route would pass with no faults.
    EXPECT_GT(visited, 1) << "the home screen and others";
    game->compareBooks();
}

using DirectRoutes = GameTest;

TEST_F(DirectRoutes, OnlyADirectRequestFollowsThem) {
    enterAs("veteran");
    int direct = 0;
    for (const Route& route : gameRoutes()) {
        if (!route.direct)
            continue;
        ++direct;
        // fun_Show must turn such a route down and leave the home screen in place; only fun_Open
        // may follow it.
        EXPECT_EQ(rootContainer().fun_Show(route.name), nullptr) << route.name;
        play("expect screen Main");
        EXPECT_NE(rootContainer().fun_Open(route.name), nullptr) << route.name;
        play(fmt::format("expect screen {}", route.name));
        play("open Main");
        play("expect screen Main");
    }
    // Has to be changed along with gameRoutes() whenever a route becomes direct or stops being so.
    // It also keeps the loop from passing without having tested anything.
    EXPECT_EQ(direct, 4);
}

// Each window runs the whole tour as a test of its own, named by its size, such as 1024x768. Test
// names may hold only letters, digits and underscores, which the "x" between the numbers respects.
INSTANTIATE_TEST_SUITE_P(Windows, RoutesTest,
                         testing::Values(WindowSize{960, 640}, WindowSize{1136, 640}, WindowSize{1024, 768}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

} // namespace
} // namespace qm
