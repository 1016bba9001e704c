#include "game/nethandle/ActivityNetHandle.h"

#include "game/data/activity/ActivityMainInfo.h"
#include "game/data/battle/Reward.h"
#include "util/LocalTime.h"

namespace qm {
namespace {

/// The pairs (activity, status) of `main_back`.
struct ActivityListReply {
    std::vector<ActivityEntry> entries;

    static ActivityListReply read(const Value& data) {
        ActivityListReply list;
        for (const Value& row : data.requireList("activityList").items())
            list.entries.push_back({row.require<int>(1), row.require<int>(2)});
        return list;
    }
};

/// The task of the claim that this reply answers.
int claimedTask(const Reply& reply) {
    return reply.request().require<int>("id");
}

} // namespace

void ActivityNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::activity;
    ActivityMainInfo& activities = activityMainInfo();
    if (action == main_back) {
        activities.initActivityList(reply.as<ActivityListReply>().entries);
    } else if (action == sevenDayGift_back) {
        activities.SevenDayGiftInfo.taskList = reply.as<ActivityTaskList>().taskList;
    } else if (action == openServerUpgrade_back) {
        activities.initOpenServerUpgrade(reply.as<ActivityTaskList>().taskList, LocalTime());
    } else if (action == payFeedback_back) {
        activities.initPayFeedback(reply.as<ActivityTaskList>().taskList);
    } else if (action == activationCode_back) {
        activities.ActivationCodeInfo.taskList = {reply.as<ActivityTaskInfo>()};
    } else if (action == sevenDayGiftGet_back || action == openServerUpgradeGet_back || action == payFeedbackGet_back ||
               action == activationCodeGet_back) {
        const Reward& reward = reply.as<Reward>();
        const int taskId = claimedTask(reply);
        if (action == sevenDayGiftGet_back)
            ActivityMainInfo::markClaimed(activities.SevenDayGiftInfo.taskList, taskId);
        else if (action == openServerUpgradeGet_back)
            ActivityMainInfo::markClaimed(activities.OpenSeverUpgradeInfo.taskList, taskId);
        else if (action == payFeedbackGet_back)
            ActivityMainInfo::markClaimed(activities.PayFeedbackInfo.taskList, taskId);
        else
            ActivityMainInfo::markClaimed(activities.ActivationCodeInfo.taskList, taskId);
        parseTaskResult(reward);
        if (action == activationCodeGet_back)
            activities.ActivationCodeInfo.giftList = rewardItemsOf(reward);
    }
}

} // namespace qm
