/*
 * Books the replies about activities in `activityMainInfo()`. List replies set the stored entries
 * and tasks, and the four claim replies share one path: find the task, mark it claimed, then book
 * the reward.
 */
#include "game/nethandle/ActivityNetHandle.h"

#include "game/data/activity/ActivityMainInfo.h"
#include "game/data/battle/Reward.h"
#include "util/LocalTime.h"

namespace qm {

namespace NetModule::activity {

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

} // namespace NetModule::activity

namespace {

/// The task of the claim that this reply answers.
int claimedTask(const Reply& reply) {
    // The reply to a claim is read as a plain `Reward`, which leaves the request as the source of
    // the task's id.
    return reply.request().require<int>("id");
}

} // namespace

void ActivityNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::activity;
    ActivityMainInfo& activities = activityMainInfo();
    if (const auto* list = reply.as(main_back)) {
        activities.initActivityList(list->entries);
    } else if (const auto* gifts = reply.as(sevenDayGift_back)) {
        activities.SevenDayGiftInfo.taskList = gifts->taskList;
    } else if (const auto* race = reply.as(openServerUpgrade_back)) {
        activities.initOpenServerUpgrade(race->taskList, LocalTime());
    } else if (const auto* feedback = reply.as(payFeedback_back)) {
        activities.initPayFeedback(feedback->taskList);
    } else if (const auto* code = reply.as(activationCode_back)) {
        // The list is replaced and not extended: after a second code only that code's task is
        // left.
        activities.ActivationCodeInfo.taskList = {*code};
    } else if (const auto* claimed = reply.as(sevenDayGiftGet_back, openServerUpgradeGet_back, payFeedbackGet_back,
                                              activationCodeGet_back)) {
        // All four claims arrive as the same record type, so only `action` tells which list the id
        // belongs to. A new kind of claim needs its own branch, or it is looked for among the
        // activation codes.
        const Reward& reward = *claimed;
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
        // Only a gift code also keeps its reward as a list of items; the other claims leave
        // `giftList` as it was.
        if (action == activationCodeGet_back)
            activities.ActivationCodeInfo.giftList = rewardItemsOf(reward);
    }
}

} // namespace qm
