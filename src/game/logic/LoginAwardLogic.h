#pragma once

#include "frame/base/BaseLogic.h"
#include "game/data/activity/LandAwardDay.h"

#include <optional>

namespace qm {

class LandAwardUILayer;

/// Opens the sign-in window, which also holds the activities, builds its body once the server has sent the sign-in
/// record, and sends the day's sign-in. A refused sign-in changes nothing: the next window offers the day again.
class LoginAwardLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::LOGINAWARD;

    /// The window opened last.
    Handle<LandAwardUILayer> layer;
    /// The day being claimed.
    int selectedId = 0;

    LoginAwardLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    /// Claims today's day, as the window shows it, and closes the window.
    void claim(const LandAwardDay& day);
    SentRequest fun_Attendance();

    /// The day of the last claim, with whether its hero was owned before the claim.
    const std::optional<LandAwardDay>& claimedDay() const { return claimed_; }
    bool claimedHeroOwned() const { return claimedHeroOwned_; }

private:
    void AttendanceBack();

    std::optional<LandAwardDay> claimed_;
    bool claimedHeroOwned_ = false;
};

} // namespace qm
