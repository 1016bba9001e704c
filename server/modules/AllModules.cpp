#include "server/modules/AllModules.h"

namespace qm::server {

// Each of these is all that its file shows to the outside.
void addAccountModule(Modules& modules);
void addCampaignModule(Modules& modules);
void addCardModule(Modules& modules);
void addEquipmentModule(Modules& modules);
void addExchangeModule(Modules& modules);
void addFragmentModule(Modules& modules);
void addFriendModule(Modules& modules);
void addCombatModule(Modules& modules);
void addGoldHandModule(Modules& modules);
void addHomeModule(Modules& modules);
void addLadderModule(Modules& modules);
void addLineupModule(Modules& modules);
void addLogModule(Modules& modules);
void addLoginModule(Modules& modules);
void addMessageModule(Modules& modules);
void addLotteryModule(Modules& modules);
void addMsgHomeModule(Modules& modules);
void addMsgLoginModule(Modules& modules);
void addPropsModule(Modules& modules);
void addRankingModule(Modules& modules);
void addSeaModule(Modules& modules);
void addSettingModule(Modules& modules);
void addStoreModule(Modules& modules);
void addTaskBoardModule(Modules& modules);

void addAllModules(Modules& modules) {
    addAccountModule(modules);
    addCardModule(modules);
    addEquipmentModule(modules);
    addExchangeModule(modules);
    addFragmentModule(modules);
    addFriendModule(modules);
    addCombatModule(modules);
    addGoldHandModule(modules);
    addHomeModule(modules);
    addLadderModule(modules);
    addCampaignModule(modules);
    addLineupModule(modules);
    addLogModule(modules);
    addLoginModule(modules);
    addMessageModule(modules);
    addLotteryModule(modules);
    addMsgHomeModule(modules);
    addMsgLoginModule(modules);
    addPropsModule(modules);
    addRankingModule(modules);
    addSeaModule(modules);
    addSettingModule(modules);
    addStoreModule(modules);
    addTaskBoardModule(modules);
}

} // namespace qm::server
