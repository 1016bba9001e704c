#pragma once

#include "frame/managers/NewerManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The tutorial's progress, which the server keeps as a list of the first steps of its groups, with 0 in place of each
/// finished one. `UserInfo` owns it.
class NewerInfo {
public:
    /// What a screen tells the next opening condition: one of the player's heroes, and perhaps a slot (1 to 6).
    struct Context {
        int playerCardId = 0;
        std::optional<int> slot;
    };

    std::vector<int> newerIndex;
    /// The step to go on from: at login the first pending group's, or 0 when there is none.
    int curNewerIndex = 0;
    /// The running group, which the next upload marks as finished.
    int startIndex = 0;

    /// Entries that are no numbers are skipped.
    void init(std::string_view progress);

    /// Whether a pending group starts with this step.
    bool check_Index(TutorialStep step) const;
    /// Whether the group that starts with this step may open now. If so, it becomes the running one.
    bool check_Condition(TutorialStep group);
    /// With no reply: the tutorial keeps what its next step points at.
    void setTempData(Context context) { tempData = context; }
    /// With no reply: marks the running group as finished, and gives the text to upload.
    std::string nextNewerStep();

    void fields(auto& field) { field("newerIndex", newerIndex); }

private:
    bool mayOpen(TutorialStep group);

    std::optional<Context> tempData;
    bool check_501 = false;
    bool check_601 = false;
};

} // namespace qm
