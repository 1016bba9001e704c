#include "game/Features.h"
#include "util/Text.h"

namespace qm {
namespace {

constexpr Route kRoutes[] = {
    {"Main", LOGIC::MAIN, Container::ROOT, Route::Hands::Nothing},
    {"TrainSystem", LOGIC::TRAIN},
    {"CardFragment", LOGIC::TRAIN, Container::ROOT, Route::Hands::Nothing},
    {"ChatRoom", LOGIC::CHATROOM},
    {"PlayerInfo", LOGIC::PLAYERINFO, Container::ROOT, Route::Hands::Nothing},
    {"TeamFb", LOGIC::TEAMFB, Container::ROOT, Route::Hands::Nothing},
    {"Friend", LOGIC::FRIEND, Container::ROOT, Route::Hands::Nothing},
    {"Encounter", LOGIC::ENCOUNTER},
    {"EncounterTeam", LOGIC::ENCOUNTER},
    {"SeaMain", LOGIC::SEA},
    {"SeaReady", LOGIC::SEA},
    {"SeaShop", LOGIC::SEA},
    {"SeaRule", LOGIC::SEA},
    {"Team", LOGIC::TEAM, Container::ROOT, Route::Hands::Nothing},
    {"Ranking", LOGIC::RANKING, Container::ROOT, Route::Hands::Nothing},
    {"Setting", LOGIC::SETTING, Container::ROOT, Route::Hands::Nothing},
    {"MessageMain", LOGIC::MESSAGE, Container::ROOT, Route::Hands::Nothing},
    {"MsgRevenge", LOGIC::MESSAGE},
    {"Lottery", LOGIC::LOTTERY},
    {"Shop", LOGIC::SHOP},
    {"Store", LOGIC::SHOP},
    {"Gold", LOGIC::SHOP},
    {"Vip", LOGIC::SHOP, Container::ROOT, Route::Hands::Nothing},
    {"Ladder", LOGIC::LADDER},
    {"LadderSelect", LOGIC::LADDER},
    {"LoginAward", LOGIC::LOGINAWARD},
    {"AwardDetail", LOGIC::LOGINAWARD},
    {"GiftBox", LOGIC::GIFTBOX},
    {"Bag", LOGIC::BAG},
    {"Exchange", LOGIC::EXCHANGE},
    {"ExchangeShop", LOGIC::EXCHANGE},
    {"TaskMainChapter", LOGIC::TASK},
    {"TaskMainSection", LOGIC::TASK},
    {"TaskSubChapter", LOGIC::TASK},
    {"TaskSubSection", LOGIC::TASK},
    {"TaskActivityChapter", LOGIC::TASK},
    {"TaskActivitySection", LOGIC::TASK},
    {"TaskGoalChapter", LOGIC::TASK},
    {"TaskGoalSection", LOGIC::TASK},
    {"TaskAchievementChapter", LOGIC::TASK},
    {"TaskAchievementSection", LOGIC::TASK},
    {"TaskBreak", LOGIC::TASK},
    {"SelectHelper", LOGIC::TASK},
    {"Company", LOGIC::COMPANY},

    {"CombatFight", LOGIC::COMBAT, Container::FIGHT},
    {"TaskCombatResult", LOGIC::TASK, Container::FIGHT},
    {"PVPCombatFight", LOGIC::PVPCOMBAT, Container::FIGHT},
    {"SeaFight", LOGIC::SEA, Container::FIGHT},
    {"SeaResult", LOGIC::SEA, Container::FIGHT},
};

} // namespace

const Route* findRoute(Container container, std::string_view name) {
    for (const Route& route : kRoutes) {
        if (route.container == container && equalsIgnoringCase(route.name, name))
            return &route;
    }
    return nullptr;
}

} // namespace qm
