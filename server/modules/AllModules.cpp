/*
 * Registers the handlers of the whole folder in one call: addAllModules passes a single Modules
 * object through the add functions in turn, and each of them puts its own module's handlers there.
 * The functions are declared here by hand and defined in the modules' own files, so a signature
 * that differs from its definition shows up only when the program is linked.
 */
#include "server/modules/AllModules.h"

namespace qm::server {

// Each of these is all that its file shows to the outside.
void addAccountModule(Modules& modules);
void addActivityModule(Modules& modules);
// Declared early but called after addLadderModule: the order of these declarations has no effect
// on the order of registration, which the calls below alone decide.
void addCampaignModule(Modules& modules);
void addCardModule(Modules& modules);
void addChatModule(Modules& modules);
void addCompanyModule(Modules& modules);
void addEquipmentModule(Modules& modules);
void addExchangeModule(Modules& modules);
void addFragmentModule(Modules& modules);
void addFriendModule(Modules& modules);
void addGiftBoxModule(Modules& modules);
void addCombatModule(Modules& modules);
void addGoldHandModule(Modules& modules);
void addHomeModule(Modules& modules);
void addLadderModule(Modules& modules);
void addLineupModule(Modules& modules);
void addLogModule(Modules& modules);
void addLoginModule(Modules& modules);
void addMessageModule(Modules& modules);
void addLoginAwardModule(Modules& modules);
void addLotteryModule(Modules& modules);
void addMsgHomeModule(Modules& modules);
void addMsgLoginModule(Modules& modules);
void addPayModule(Modules& modules);
void addPropsModule(Modules& modules);
void addRankingModule(Modules& modules);
void addSeaModule(Modules& modules);
void addSettingModule(Modules& modules);
void addShakeModule(Modules& modules);
void addStoreModule(Modules& modules);
void addTaskBoardModule(Modules& modules);
void addTeamFbModule(Modules& modules);

// A new module needs both a declaration above and a call here. With the declaration alone the
// program still builds, but none of that module's handlers gets registered. Dating the timed
// activities is not part of this: openActivities needs the content and the world, and has to be
// called separately.
void addAllModules(Modules& modules) {
    addAccountModule(modules);
    addActivityModule(modules);
    addCardModule(modules);
    addChatModule(modules);
    addCompanyModule(modules);
    addEquipmentModule(modules);
    addExchangeModule(modules);
    addFragmentModule(modules);
    addFriendModule(modules);
    addGiftBoxModule(modules);
    addCombatModule(modules);
    addGoldHandModule(modules);
    addHomeModule(modules);
    addLadderModule(modules);
    addCampaignModule(modules);
    addLineupModule(modules);
    addLogModule(modules);
    addLoginModule(modules);
    addMessageModule(modules);
    addLoginAwardModule(modules);
    addLotteryModule(modules);
    addMsgHomeModule(modules);
    addMsgLoginModule(modules);
    addPayModule(modules);
    addPropsModule(modules);
    addRankingModule(modules);
    addSeaModule(modules);
    addSettingModule(modules);
    addShakeModule(modules);
    addStoreModule(modules);
    addTaskBoardModule(modules);
    addTeamFbModule(modules);
}

} // namespace qm::server
