/*
 * Names the types that handle network messages, in two sets: one for the account and one for the
 * game itself. `registerGame` gives both functions to `NetHandleManager`, which passes itself in
 * when it calls them. Since `add` takes the handler as a template argument, the full type must be
 * known here, so a new handler needs its include as well as a line in one of the sets.
 */
#include "frame/managers/NetHandleManager.h"
#include "game/Features.h"
#include "game/nethandle/AccountNetHandle.h"
#include "game/nethandle/ActivityNetHandle.h"
#include "game/nethandle/CardNetHandle.h"
#include "game/nethandle/ChatNetHandle.h"
#include "game/nethandle/CombatNetHandle.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "game/nethandle/EncounterNetHandle.h"
#include "game/nethandle/EquipmentNetHandle.h"
#include "game/nethandle/ExchangeNetHandle.h"
#include "game/nethandle/FragmentNetHandle.h"
#include "game/nethandle/FriendNetHandle.h"
#include "game/nethandle/GiftBoxNetHandle.h"
#include "game/nethandle/GoldHandNetHandle.h"
#include "game/nethandle/HomeNetHandle.h"
#include "game/nethandle/LadderNetHandle.h"
#include "game/nethandle/LineupNetHandle.h"
#include "game/nethandle/LogNetHandle.h"
#include "game/nethandle/LoginAwardNetHandle.h"
#include "game/nethandle/LoginNetHandle.h"
#include "game/nethandle/LotteryNetHandle.h"
#include "game/nethandle/MessageNetHandle.h"
#include "game/nethandle/MsgHomeNetHandle.h"
#include "game/nethandle/MsgLoginNetHandle.h"
#include "game/nethandle/PayNetHandle.h"
#include "game/nethandle/PropsNetHandle.h"
#include "game/nethandle/RankingNetHandle.h"
#include "game/nethandle/SeaNetHandle.h"
#include "game/nethandle/SettingNetHandle.h"
#include "game/nethandle/SkillNetHandle.h"
#include "game/nethandle/StoreNetHandle.h"
#include "game/nethandle/SysNetHandle.h"
#include "game/nethandle/TaskNetHandle.h"
#include "game/nethandle/TeamFbNetHandle.h"
#include "game/nethandle/TyphonNetHandle.h"

namespace qm {

// Kept apart from the game's set so that the manager can add the account handler without the
// others.
void addAccountHandlers(NetHandleManager& handlers) {
    handlers.add<AccountNetHandle>();
}

// A handler that is left out of this list still compiles, so nothing at build time shows that it
// is absent.
void addGameHandlers(NetHandleManager& handlers) {
    handlers.add<SysNetHandle>();
    handlers.add<CardNetHandle>();
    handlers.add<ChatNetHandle>();
    handlers.add<TyphonNetHandle>();
    handlers.add<CombatNetHandle>();
    handlers.add<EquipmentNetHandle>();
    handlers.add<FragmentNetHandle>();
    handlers.add<LotteryNetHandle>();
    // `HomeNetHandle` and `MsgHomeNetHandle` are separate types, as are `LoginNetHandle` and
    // `MsgLoginNetHandle`; neither line of a pair stands for the other.
    handlers.add<HomeNetHandle>();
    handlers.add<LadderNetHandle>();
    handlers.add<LineupNetHandle>();
    handlers.add<LoginNetHandle>();
    handlers.add<PropsNetHandle>();
    handlers.add<RankingNetHandle>();
    handlers.add<SkillNetHandle>();
    handlers.add<StoreNetHandle>();
    handlers.add<TaskNetHandle>();
    handlers.add<FriendNetHandle>();
    handlers.add<EncounterNetHandle>();
    handlers.add<MsgHomeNetHandle>();
    handlers.add<TeamFbNetHandle>();
    handlers.add<ExchangeNetHandle>();
    handlers.add<GoldHandNetHandle>();
    handlers.add<ActivityNetHandle>();
    handlers.add<LoginAwardNetHandle>();
    handlers.add<GiftBoxNetHandle>();
    handlers.add<MsgLoginNetHandle>();
    handlers.add<MessageNetHandle>();
    handlers.add<SettingNetHandle>();
    handlers.add<CompanyNetHandle>();
    handlers.add<SeaNetHandle>();
    // No include above bears this name: the type comes in through another header. Take care when
    // removing a handler together with its include.
    handlers.add<MsgPushNetHandle>();
    handlers.add<LogNetHandle>();
    handlers.add<PayNetHandle>();
}

} // namespace qm
