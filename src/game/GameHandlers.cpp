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

void addAccountHandlers(NetHandleManager& handlers) {
    handlers.add<AccountNetHandle>();
}

void addGameHandlers(NetHandleManager& handlers) {
    handlers.add<SysNetHandle>();
    handlers.add<HomeNetHandle>();
    handlers.add<GoldHandNetHandle>();
    handlers.add<SettingNetHandle>();
    handlers.add<LoginAwardNetHandle>();
    handlers.add<LoginNetHandle>();
    handlers.add<MsgHomeNetHandle>();
    handlers.add<MsgLoginNetHandle>();
    handlers.add<LogNetHandle>();
    handlers.add<CardNetHandle>();
    handlers.add<EquipmentNetHandle>();
    handlers.add<FragmentNetHandle>();
    handlers.add<LineupNetHandle>();
    handlers.add<PropsNetHandle>();
    handlers.add<SkillNetHandle>();
    handlers.add<TaskNetHandle>();
    handlers.add<TeamFbNetHandle>();
    handlers.add<StoreNetHandle>();
    handlers.add<LotteryNetHandle>();
    handlers.add<CombatNetHandle>();
    handlers.add<EncounterNetHandle>();
    handlers.add<LadderNetHandle>();
    handlers.add<RankingNetHandle>();
    handlers.add<ExchangeNetHandle>();
    handlers.add<FriendNetHandle>();
    handlers.add<MessageNetHandle>();
    handlers.add<MsgPushNetHandle>();
    handlers.add<PayNetHandle>();
    handlers.add<ActivityNetHandle>();
    handlers.add<GiftBoxNetHandle>();
    handlers.add<SeaNetHandle>();
    handlers.add<CompanyNetHandle>();
    handlers.add<ChatNetHandle>();
    handlers.add<TyphonNetHandle>();
}

} // namespace qm
