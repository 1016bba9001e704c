#pragma once

#include "frame/base/BaseLogic.h"

#include <string_view>

namespace qm {

class LandAwardUILayer;
enum class ActivityId;

/// Sends the requests of the timed activities and hands each reply to the sign-in window, which shows the activities'
/// pages. It has no screen of its own.
class ActivityLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::ACTIVITY;

    /// The sign-in window opened last.
    Handle<LandAwardUILayer> layer;

    ActivityLogic();

    void setMainLayer(LandAwardUILayer& window);

    SentRequest send_Main();
    SentRequest send_SevenDayGift();
    SentRequest send_ActivationCode();
    SentRequest send_OpenServerUpgrade();
    SentRequest send_PayFeedback();
    SentRequest send_SevenDayGiftGet(int taskId);
    SentRequest send_ActivationCodeGet(int taskId, std::string_view code);
    SentRequest send_OpenServerUpgradeGet(int taskId);
    SentRequest send_PayFeedbackGet(int taskId);
    /// The list request of an activity's page; nothing for the sign-in's own.
    void send_ActivityList(ActivityId id);

private:
    void MainBack();
    void ListBack(ActivityId id);
    void ClaimBack(ActivityId id);
    void ActivationCodeGetBack();
};

} // namespace qm
