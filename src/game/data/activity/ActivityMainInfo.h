#pragma once

#include "platform/core/Value.h"
#include "rules/ActivityRules.h"
#include "util/Numbers.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

struct GiftBagRow;
struct LocalTime;
struct Reward;

/// The kinds of a reward shown in the activities' panels and the gift code's dialog.
enum class RewardKind { gold = 1, money = 2, exp = 3, prop = 4, equipment = 5, card = 6, fragment = 7, pieces = 8 };

/// One reward as a panel shows it: its picture, amount and the texts of its tooltip. It is made for display only: the
/// rewards themselves are booked from the server's reply.
struct RewardItem {
    RewardKind type = RewardKind::gold;
    /// The static id of the prop, equipment or card; 0 for coins, premium money and exp.
    int id = 0;
    std::string pic;
    /// A format with one "%s", for `pic`.
    std::string path;
    Amount value = 0;
    std::string name;
    std::string intro;

    /// The kind with its texts and picture, from the static rows of `id`.
    static RewardItem of(RewardKind type, int id, Amount value);
    std::string picture() const;
};

/// The rewards of a gift bag, in the order coins, premium money, exp, props, equipment, cards, hero fragments and
/// equipment fragments. Empty for a bag that is not in the table.
struct ActivityGiftInfo {
    std::vector<RewardItem> list;

    explicit ActivityGiftInfo(int giftBagId);
    explicit ActivityGiftInfo(const GiftBagRow& bag);
};

/// The rewards that a reply brought, in the same order.
std::vector<RewardItem> rewardItemsOf(const Reward& reward);

/// One task of an activity, as the server last listed it.
struct ActivityTaskInfo {
    enum Status { NotMet = 0, Claimable = 1, Claimed = 2 };

    /// The server's number of the task, which a claim sends back.
    int taskId = 0;
    int status = NotMet;
    std::vector<RewardItem> giftList;
    /// The target from the task's static row: a day, a level or a recharge total in yuan.
    int overParam = 0;

    /// A row given by name, or else by position (id, task row, status). Throws ValueError for neither.
    static ActivityTaskInfo read(const Value& row);

    void fields(auto& field) { field("taskId", taskId)("status", status); }
};

/// A reply that lists the tasks of an activity.
struct ActivityTaskList {
    std::vector<ActivityTaskInfo> taskList;

    static ActivityTaskList read(const Value& data);
};

struct SevenDayGiftInfo {
    std::vector<ActivityTaskInfo> taskList;
};

struct OpenSeverUpgradeInfo {
    std::vector<ActivityTaskInfo> taskList;
    std::string closeTime;
    /// Whole days from the device's date to the closing date: 0 on the closing day, negative after it.
    int remainDay = 0;
};

struct PayFeedbackInfo {
    std::vector<ActivityTaskInfo> taskList;
    /// The dates as "2026年07月01日".
    std::string openTime;
    std::string closeTime;
};

struct ActivationCodeInfo {
    /// The one gift-code task, once the server has sent it.
    std::vector<ActivityTaskInfo> taskList;
    /// What the last redeemed code brought.
    std::vector<RewardItem> giftList;
};

/// An activity that the server lists, and whether it runs.
struct ActivityEntry {
    int activityId = 0;
    /// 0 once it has ended.
    int status = 0;

    void fields(auto& field) { field("activityId", activityId)("status", status); }
};

/// The activities and the tasks of the four that have them. The records stay for the whole loading, so that a panel
/// may keep a reference to its own; replies refill them in place.
struct ActivityMainInfo {
    std::vector<ActivityEntry> activityList;
    qm::SevenDayGiftInfo SevenDayGiftInfo;
    qm::ActivationCodeInfo ActivationCodeInfo;
    qm::OpenSeverUpgradeInfo OpenSeverUpgradeInfo;
    qm::PayFeedbackInfo PayFeedbackInfo;

    /// The tasks' states, which claims change.
    void fields(auto& field) {
        field("activityList", activityList)("sevenDayGift", SevenDayGiftInfo.taskList);
        field("activationCode", ActivationCodeInfo.taskList)("openServerUpgrade", OpenSeverUpgradeInfo.taskList);
        field("payFeedback", PayFeedbackInfo.taskList);
    }

    /// Orders the reply's pairs (activity, status) by the priority of their rows, highest first.
    void initActivityList(const std::vector<ActivityEntry>& entries);
    void initOpenServerUpgrade(std::vector<ActivityTaskInfo> tasks, const LocalTime& today);
    void initPayFeedback(std::vector<ActivityTaskInfo> tasks);
    /// Gives the task of `taskId` in the list status 2. A claim that matches none changes nothing.
    static void markClaimed(std::vector<ActivityTaskInfo>& tasks, int taskId);
    /// The entry of an activity, if the server listed it.
    const ActivityEntry* entryOf(ActivityId id) const;
};

/// The date part of "2026-07-01 00:00:00" as "2026年07月01日", its digits as they are written.
std::string activityDateText(std::string_view time);
/// Days from `today` to the date part of `time`; nothing when it is no date.
std::optional<int> daysUntil(std::string_view time, const LocalTime& today);

ActivityMainInfo& activityMainInfo();

} // namespace qm
