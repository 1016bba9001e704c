#pragma once

#include "platform/core/Run.h"
#include "rules/ChatRules.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm {

/// A player's local choices and day markers.
struct UserOptions {
    /// The local date on which the daily sign-in was last marked as taken.
    std::string loginAward;
    /// 1 when today's sign-in reward has been taken.
    int isGotloginAward = 0;
    /// The card ids of the last campaign and ladder line-ups.
    std::optional<std::vector<int>> taskLineup;
    std::optional<std::vector<int>> ladderAtkLineup;
    bool needTipMainChapterOpen = true;
    /// The sections whose story dialogue has been shown.
    std::vector<int> taskDramaPro;
    bool autoCombat = false;
    std::optional<WorldMessageAllowance> worldMessage;

    void fields(auto& field) {
        field("loginAward", loginAward)("isGotloginAward", isGotloginAward);
        field("taskLineup", taskLineup)("ladderAtkLineup", ladderAtkLineup);
        field("needTipMainChapterOpen", needTipMainChapterOpen)("taskDramaPro", taskDramaPro);
        field("autoCombat", autoCombat)("worldMessage", worldMessage);
    }
};

/// The option file of the player and zone of this login. Each `update…` saves at once; whoever changes `Data` directly
/// calls `save`. An absent or damaged file gives the defaults.
class UserConfigManager : public Singleton<UserConfigManager> {
public:
    UserOptions Data;

    void read(std::int64_t memberId, std::string zoneTag);
    void save() const;

    void updateLoginAward();
    /// On a new day the sign-in counts as not taken. Does not save.
    void checkIsGotLoginAward();
    void updateTaskLineup(std::vector<int> cardIds);
    void updateLadderAtkLineup(std::vector<int> cardIds);
    void updateNeedTipMainChapterOpen(bool needed);
    void updateTaskDramaPro(std::vector<int> sectionIds);
    void updateAutoCombat(bool on);
    void updateWorldMessage(WorldMessageAllowance allowance);

private:
    std::filesystem::path path_;
};

} // namespace qm
