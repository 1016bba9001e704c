#include "frame/managers/UserConfigManager.h"

#include "frame/cfg/CipherFile.h"
#include "platform/core/Files.h"
#include "util/LocalTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace qm {
namespace {

std::string today() {
    return LocalTime().getDateStr();
}

} // namespace

void UserConfigManager::read(std::int64_t memberId, std::string zoneTag) {
    // The tag comes from a server, and must not lead out of the folder.
    std::ranges::replace_if(
        zoneTag, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    path_ = Files::fun_Instance().writableRoot() / "appassets/user" / fmt::format("{}_{}.data", memberId, zoneTag);

    const auto stored = readCipherFile(path_);
    Data = stored ? stored->as<UserOptions>() : UserOptions{.loginAward = today()};
    if (!stored)
        save();
}

void UserConfigManager::save() const {
    // A failure has been shown; the options are written again with the next change.
    if (!path_.empty())
        std::ignore = writeCipherFile(path_, Data);
}

void UserConfigManager::updateLoginAward() {
    Data.loginAward = today();
    save();
}

void UserConfigManager::checkIsGotLoginAward() {
    if (Data.loginAward != today())
        Data.isGotloginAward = 0;
}

void UserConfigManager::updateTaskLineup(std::vector<int> cardIds) {
    Data.taskLineup = std::move(cardIds);
    save();
}

void UserConfigManager::updateLadderAtkLineup(std::vector<int> cardIds) {
    Data.ladderAtkLineup = std::move(cardIds);
    save();
}

void UserConfigManager::updateNeedTipMainChapterOpen(bool needed) {
    Data.needTipMainChapterOpen = needed;
    save();
}

void UserConfigManager::updateTaskDramaPro(std::vector<int> sectionIds) {
    Data.taskDramaPro = std::move(sectionIds);
    save();
}

void UserConfigManager::updateAutoCombat(bool on) {
    Data.autoCombat = on;
    save();
}

void UserConfigManager::updateWorldMessage(WorldMessageAllowance allowance) {
    Data.worldMessage = allowance;
    save();
}

} // namespace qm
