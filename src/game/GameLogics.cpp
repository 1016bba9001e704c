/*
 * Names the logic types in two sets, account and game, which `registerGame` gives to
 * `LogicSystemManager`. The rest of the game then finds a logic by its type, so one that is in
 * neither set is not added here and cannot be found through this registration.
 */
#include "frame/managers/LogicSystemManager.h"
#include "game/Features.h"
#include "game/logic/AccountLoginLogic.h"
#include "game/logic/ActivityLogic.h"
#include "game/logic/BackstageLogic.h"
#include "game/logic/BagLogic.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/CombatLogic.h"
#include "game/logic/CompanyLogic.h"
#include "game/logic/EncounterLogic.h"
#include "game/logic/ExchangeLogic.h"
#include "game/logic/FriendLogic.h"
#include "game/logic/GiftBoxLogic.h"
#include "game/logic/LadderLogic.h"
#include "game/logic/LogLogic.h"
#include "game/logic/LoginAwardLogic.h"
#include "game/logic/LotteryLogic.h"
#include "game/logic/MainLogic.h"
#include "game/logic/MenuLogic.h"
#include "game/logic/MessageLogic.h"
#include "game/logic/PVPCombatLogic.h"
#include "game/logic/PayLogic.h"
#include "game/logic/PlayerInfoLogic.h"
#include "game/logic/RankingLogic.h"
#include "game/logic/SeaLogic.h"
#include "game/logic/SettingLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/logic/TaskLogic.h"
#include "game/logic/TeamFbLogic.h"
#include "game/logic/TeamLogic.h"
#include "game/logic/TrainLogic.h"

namespace qm {

void addAccountLogics(LogicSystemManager& logics) {
    logics.add<AccountLoginLogic>();
}

void addGameLogics(LogicSystemManager& logics) {
    logics.add<MenuLogic>();
    // The tutorial callbacks in `App.cpp` fetch this one with `logic` and use the result without a
    // test, so they depend on this line.
    logics.add<BackstageLogic>();
    logics.add<ShopLogic>();
    logics.add<MainLogic>();
    logics.add<TrainLogic>();
    logics.add<RankingLogic>();
    logics.add<SettingLogic>();
    logics.add<TaskLogic>();
    logics.add<CombatLogic>();
    logics.add<FriendLogic>();
    logics.add<BagLogic>();
    logics.add<CompanyLogic>();
    logics.add<ChatLogic>();
    logics.add<PlayerInfoLogic>();
    logics.add<EncounterLogic>();
    logics.add<TeamFbLogic>();
    logics.add<ExchangeLogic>();
    logics.add<ActivityLogic>();
    logics.add<LoginAwardLogic>();
    logics.add<LadderLogic>();
    logics.add<LotteryLogic>();
    logics.add<PVPCombatLogic>();
    logics.add<TeamLogic>();
    logics.add<MessageLogic>();
    logics.add<GiftBoxLogic>();
    // Has no include of its own name; the type comes in through one of the other headers.
    logics.add<MsgPushLogic>();
    // Until this one has been added, `sendReport` in `App.cpp` returns false and the text is not
    // sent.
    logics.add<LogLogic>();
    logics.add<SeaLogic>();
    logics.add<PayLogic>();
}

} // namespace qm
