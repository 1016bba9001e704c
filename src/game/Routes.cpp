/*
 * Holds the table of the game's routes, each of which ties a screen type to the logic type that
 * serves it. `registerGame` hands the table to `ContainerManager` through `gameRoutes`, so this is
 * where a screen becomes reachable by route. Many screens can share one logic, as those of the
 * tasks do, and one screen can have more than one route. Both types are template arguments, so a
 * new entry needs the headers of its screen and its logic. Some screens, such as
 * `TaskGoalSectionUILayer`, have no header of their own name above and come in through another
 * one.
 */
#include "game/Features.h"
#include "game/logic/BagLogic.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/CombatLogic.h"
#include "game/logic/CompanyLogic.h"
#include "game/logic/EncounterLogic.h"
#include "game/logic/ExchangeLogic.h"
#include "game/logic/FriendLogic.h"
#include "game/logic/GiftBoxLogic.h"
#include "game/logic/LadderLogic.h"
#include "game/logic/LoginAwardLogic.h"
#include "game/logic/LotteryLogic.h"
#include "game/logic/MainLogic.h"
#include "game/logic/MessageLogic.h"
#include "game/logic/PVPCombatLogic.h"
#include "game/logic/PlayerInfoLogic.h"
#include "game/logic/RankingLogic.h"
#include "game/logic/SeaLogic.h"
#include "game/logic/SettingLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/logic/TaskLogic.h"
#include "game/logic/TeamFbLogic.h"
#include "game/logic/TeamLogic.h"
#include "game/logic/TrainLogic.h"
#include "game/views/layers/bag/BagUILayer.h"
#include "game/views/layers/chatroom/ChatRoomUILayer.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "game/views/layers/combat/pvp/PVPCombatFightLayer.h"
#include "game/views/layers/combat/sea/SeaFightUILayer.h"
#include "game/views/layers/company/CompanyUILayer.h"
#include "game/views/layers/encounter/EncounterSelectUILayer.h"
#include "game/views/layers/encounter/EncounterUILayer.h"
#include "game/views/layers/exchange/ExchangeFuturesLayer.h"
#include "game/views/layers/exchange/ExchangeInvestmentLayer.h"
#include "game/views/layers/exchange/ExchangeShopLayer.h"
#include "game/views/layers/exchange/ExchangeUILayer.h"
#include "game/views/layers/friends/FriendUILayer.h"
#include "game/views/layers/giftbox/GiftBoxUILayer.h"
#include "game/views/layers/ladder/LadderSelectUILayer.h"
#include "game/views/layers/ladder/LadderUILayer.h"
#include "game/views/layers/landaward/AwardDetailLayer.h"
#include "game/views/layers/landaward/LandAwardUILayer.h"
#include "game/views/layers/lottery/LotteryMainUILayer.h"
#include "game/views/layers/main/MainUILayer.h"
#include "game/views/layers/messagesystem/FriendMsgUILayer.h"
#include "game/views/layers/messagesystem/MessageMainUILayer.h"
#include "game/views/layers/messagesystem/RevengeMsgUILayer.h"
#include "game/views/layers/messagesystem/SystemMsgUILayer.h"
#include "game/views/layers/playerinfo/PlayerInfoUILayer.h"
#include "game/views/layers/rank/RankingUILayer.h"
#include "game/views/layers/sea/main/SeaUILayer.h"
#include "game/views/layers/sea/ready/SeaReadyUILayer.h"
#include "game/views/layers/sea/result/SeaResultUILayer.h"
#include "game/views/layers/sea/shop/SeaShopUILayer.h"
#include "game/views/layers/setting/SettingUILayer.h"
#include "game/views/layers/store/GoldUILayer.h"
#include "game/views/layers/store/ShopUILayer.h"
#include "game/views/layers/store/StoreUILayer.h"
#include "game/views/layers/store/VipUILayer.h"
#include "game/views/layers/task/SelectHelperUILayer.h"
#include "game/views/layers/task/TaskAchievementChapterUILayer.h"
#include "game/views/layers/task/TaskActivityChapterUILayer.h"
#include "game/views/layers/task/TaskActivitySectionUILayer.h"
#include "game/views/layers/task/TaskBreakUILayer.h"
#include "game/views/layers/task/TaskCombatResultLayer.h"
#include "game/views/layers/task/TaskGoalChapterUILayer.h"
#include "game/views/layers/task/TaskGroupScreen.h"
#include "game/views/layers/task/TaskMainChapterUILayer.h"
#include "game/views/layers/task/TaskMainSectionUILayer.h"
#include "game/views/layers/task/TaskSubChapterUILayer.h"
#include "game/views/layers/task/TaskSubSectionUILayer.h"
#include "game/views/layers/team/TeamUILayer.h"
#include "game/views/layers/teamfb/TeamFbUILayer.h"
#include "game/views/layers/train/CardFragmentUILayer.h"
#include "game/views/layers/train/TrainSystemUILayer.h"

namespace qm {
namespace {

// The table is built at compile time, so an entry can use only constant values, such as literal
// names. The arguments go by position: `Container::ROOT` is written out only where
// `Route::Hands::Nothing` has to follow it, and the other entries leave both to their defaults.
// The container goes with the screen and not with the logic: `SeaLogic` and `TaskLogic` have
// screens in `Container::FIGHT` and others outside it. `SeaUILayer` stands here twice with the
// same logic, and the name "SeaRule" is what sets the second route apart from the first.
constexpr Route kRoutes[] = {
    route<MainUILayer, MainLogic>(Container::ROOT, Route::Hands::Nothing),
    route<TrainSystemUILayer, TrainLogic>(),
    route<CardFragmentUILayer, TrainLogic>(Container::ROOT, Route::Hands::Nothing),
    route<ChatRoomUILayer, ChatLogic>(),
    route<PlayerInfoUILayer, PlayerInfoLogic>(Container::ROOT, Route::Hands::Nothing),
    route<TeamFbUILayer, TeamFbLogic>(Container::ROOT, Route::Hands::Nothing),
    route<FriendUILayer, FriendLogic>(Container::ROOT, Route::Hands::Nothing),
    route<EncounterUILayer, EncounterLogic>(),
    route<EncounterSelectUILayer, EncounterLogic>("EncounterTeam"),
    route<SeaUILayer, SeaLogic>(),
    route<SeaReadyUILayer, SeaLogic>(),
    route<SeaShopUILayer, SeaLogic>(),
    route<SeaUILayer, SeaLogic>("SeaRule"),
    route<TeamUILayer, TeamLogic>(Container::ROOT, Route::Hands::Nothing),
    route<RankingUILayer, RankingLogic>(Container::ROOT, Route::Hands::Nothing),
    route<SettingUILayer, SettingLogic>(Container::ROOT, Route::Hands::Nothing),
    route<MessageMainUILayer, MessageLogic>(Container::ROOT, Route::Hands::Nothing),
    route<RevengeMsgUILayer, MessageLogic>(),
    route<LotteryMainUILayer, LotteryLogic>(),
    route<ShopUILayer, ShopLogic>(),
    route<StoreUILayer, ShopLogic>(),
    route<GoldUILayer, ShopLogic>(),
    route<VipUILayer, ShopLogic>(Container::ROOT, Route::Hands::Nothing),
    route<LadderUILayer, LadderLogic>(),
    route<LadderSelectUILayer, LadderLogic>(),
    route<LandAwardUILayer, LoginAwardLogic>("LoginAward", Container::ROOT, Route::Hands::Nothing),
    route<AwardDetailLayer, LoginAwardLogic>(Container::ROOT, Route::Hands::Nothing),
    route<GiftBoxUILayer, GiftBoxLogic>(Container::ROOT, Route::Hands::Nothing),
    route<BagUILayer, BagLogic>(),
    route<ExchangeUILayer, ExchangeLogic>("Exchange"),
    route<ExchangeShopLayer, ExchangeLogic>(),
    route<TaskMainChapterUILayer, TaskLogic>(),
    route<TaskMainSectionUILayer, TaskLogic>(),
    route<TaskSubChapterUILayer, TaskLogic>(),
    route<TaskSubSectionUILayer, TaskLogic>(),
    route<TaskActivityChapterUILayer, TaskLogic>(),
    route<TaskActivitySectionUILayer, TaskLogic>(),
    route<TaskGoalChapterUILayer, TaskLogic>(),
    route<TaskGoalSectionUILayer, TaskLogic>(),
    route<TaskAchievementChapterUILayer, TaskLogic>(),
    route<TaskAchievementSectionUILayer, TaskLogic>(),
    route<TaskBreakUILayer, TaskLogic>(),
    route<SelectHelperUILayer, TaskLogic>(),
    route<CompanyUILayer, CompanyLogic>(),

    route<CombatFightLayer, CombatLogic>(Container::FIGHT),
    route<TaskCombatResultLayer, TaskLogic>(Container::FIGHT),
    route<PVPCombatFightLayer, PVPCombatLogic>(Container::FIGHT),
    route<SeaFightUILayer, SeaLogic>(Container::FIGHT),
    route<SeaResultUILayer, SeaLogic>(Container::FIGHT),

    directRoute<FriendMsgUILayer, MessageLogic>(),
    directRoute<SystemMsgUILayer, MessageLogic>(),
    directRoute<ExchangeFuturesLayer, ExchangeLogic>(),
    directRoute<ExchangeInvestmentLayer, ExchangeLogic>(),
};

} // namespace

// Gives a view and not a copy. The table lives as long as the program, so a manager may keep the
// span, and the entries are constant, so nobody can change a route through it.
std::span<const Route> gameRoutes() {
    // The span takes its length from the array, so an entry added to or removed from the table
    // needs no count to be changed anywhere.
    return kRoutes;
}

} // namespace qm
