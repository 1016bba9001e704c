#include "rules/ActivityRules.h"
#include "rules/NetModule.h"
#include "server/core/Content.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Request.h"
#include "server/ledger/Player.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace qm::server {

void pushSignInRecord(Player player);

namespace {

/// The kinds of the task table's rows that belong to an activity, apart from the task board's.
constexpr int kSevenDayTask = 3;
constexpr int kGiftCodeTask = 4;
constexpr int kLevelRaceTask = 5;
constexpr int kRechargeTask = 6;

constexpr int kNotMet = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;

constexpr char kEnded[] = "活动已经结束";

/// What a player has taken from the activities.
struct ActivityLedger {
    /// Rows of the task table whose rewards were paid.
    std::set<int> claimed;
    /// The gift codes that this player has redeemed.
    std::set<std::string> codes;
    /// Yuan recharged, which only a seed sets: the practice server takes no money.
    int rechargeTotal = 0;

    static constexpr auto kind = "activities";
    void fields(auto& field) { field("claimed", claimed)("codes", codes)("rechargeTotal", rechargeTotal); }
};

/// The day of a date text "YYYY-MM-DD hh:mm:ss", in days since 1970; nothing when it isn't one.
std::optional<int> dayOfDate(std::string_view text) {
    int parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int index = 0; index < 3; ++index) {
        const auto [next, error] = std::from_chars(at, end, parts[index]);
        if (error != std::errc{} || (index < 2 && (next == end || *next != '-')))
            return std::nullopt;
        at = next + (index < 2 ? 1 : 0);
    }
    const std::chrono::year_month_day date{std::chrono::year(parts[0]), std::chrono::month(parts[1]),
                                           std::chrono::day(parts[2])};
    if (!date.ok())
        return std::nullopt;
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

bool isRunning(const World& world, ActivityId activity) {
    const ActivityRow* row = world.data.ActivityData.find(static_cast<int>(activity));
    if (!row)
        return false;
    const std::optional<int> opens = dayOfDate(row->openTime);
    const std::optional<int> closes = dayOfDate(row->closeTime);
    return opens && closes && *opens <= world.today && world.today <= *closes;
}

/// How far the player has come towards a task of an activity.
int progressOf(Player player, int taskType) {
    switch (taskType) {
    case kSevenDayTask:
        return player.world().today - player.account().createdOn + 1;
    case kLevelRaceTask:
        return player.account().level;
    case kRechargeTask:
        return player.state<ActivityLedger>().rechargeTotal;
    default:
        return 0;
    }
}

int statusOf(Player player, const TaskRow& task) {
    if (player.state<ActivityLedger>().claimed.contains(task.sysId))
        return kClaimed;
    // A target is met at or above it.
    return progressOf(player, task.taskType) >= task.overParam ? kClaimable : kNotMet;
}

Value taskRow(Player player, const TaskRow& task) {
    return {{"id", task.sysId}, {"taskId", task.sysId}, {"status", statusOf(player, task)}};
}

Value taskList(Request& request, ActivityId activity, int taskType) {
    require(isRunning(request, activity), kEnded);
    Value rows = Value::array();
    for (const TaskRow& task : request.data.TaskData) {
        if (task.taskType == taskType)
            rows.push(taskRow(request.player(), task));
    }
    return {{"taskList", std::move(rows)}};
}

/// Pays a listed task of the activity once, and only when it is met.
Value claim(Request& request, ActivityId activity, int taskType) {
    require(isRunning(request, activity), kEnded);
    const Player player = request.player();
    const TaskRow* task = request.data.TaskData.find(request.number("id"));
    require(task && task->taskType == taskType);
    const int status = statusOf(player, *task);
    require(status != kClaimed, "这份奖励已经领过了");
    require(status == kClaimable, "还没有达到领取条件");
    player.state<ActivityLedger>().claimed.insert(task->sysId);
    return Value(player.grantGiftBag(task->rewardId));
}

/// The list also brings the sign-in record, which the sign-in page is built from.
Value main(Request& request) {
    Value list = Value::array();
    for (const ActivityRow& row : request.data.ActivityData)
        list.push(Value::row(row.sysId, isRunning(request, static_cast<ActivityId>(row.sysId)) ? 1 : 0));
    pushSignInRecord(request.player());
    return {{"activityList", std::move(list)}};
}

Value sevenDayGift(Request& request) {
    return taskList(request, ActivityId::SevenDayGift, kSevenDayTask);
}
Value sevenDayGiftGet(Request& request) {
    return claim(request, ActivityId::SevenDayGift, kSevenDayTask);
}
Value openServerUpgrade(Request& request) {
    return taskList(request, ActivityId::OpenServerUpgrade, kLevelRaceTask);
}
Value openServerUpgradeGet(Request& request) {
    return claim(request, ActivityId::OpenServerUpgrade, kLevelRaceTask);
}
Value payFeedback(Request& request) {
    return taskList(request, ActivityId::PayFeedback, kRechargeTask);
}
Value payFeedbackGet(Request& request) {
    return claim(request, ActivityId::PayFeedback, kRechargeTask);
}

const TaskRow& giftCodeTask(const World& world) {
    return existing(world.data.TaskData.findFirst([](const TaskRow& task) { return task.taskType == kGiftCodeTask; }));
}

/// Always claimable while the activity runs, so that the panel, reopened, takes another code.
Value activationCode(Request& request) {
    const TaskRow& task = giftCodeTask(request);
    return {
        {"id", task.sysId}, {"taskId", task.sysId}, {"status", isRunning(request, ActivityId::ActivationCode) ? 1 : 0}};
}

/// A code is only looked up among the content's, never put into a query or a path.
Value activationCodeGet(Request& request) {
    require(isRunning(request, ActivityId::ActivationCode), kEnded);
    require(request.number("id") == giftCodeTask(request).sysId);
    const Player player = request.player();
    const std::string code = request.string("code", request.settings("activities")["longestCode"].toInt());
    require(!code.empty(), "请输入礼包码");
    const auto& codes = request.settings("giftCodes").items();
    const auto found =
        std::ranges::find_if(codes, [&](const Value& entry) { return entry["code"].toString() == code; });
    require(found != codes.end(), "礼包码不正确");
    require(player.state<ActivityLedger>().codes.insert(code).second, "这个礼包码已经领取过了");
    return Value(player.grant((*found)["reward"].as<Reward>()));
}

/// The day on which the server first ran, from which its activities run.
struct Opening {
    int firstDay = 0;

    static constexpr auto kind = "opening";
    void fields(auto& field) { field("firstDay", firstDay); }
};

/// "2026-07-01 00:00:00" for a day since 1970.
std::string dateText(int day, std::string_view time) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    return fmt::format("{:04d}-{:02d}-{:02d} {}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time);
}

void seedRecharge(Player player, const Value& seed) {
    player.state<ActivityLedger>().rechargeTotal = seed["recharge"].toInt();
}

} // namespace

void openActivities(Content& content, World& world) {
    int& firstDay = world.books.open<Opening>("server").firstDay;
    if (firstDay == 0)
        firstDay = world.today;
    const int days = content.settings["activities"]["runDays"].toInt();
    std::map<int, std::string> opens;
    std::map<int, std::string> closes;
    for (int id = static_cast<int>(ActivityId::SevenDayGift); id <= static_cast<int>(ActivityId::SignIn); ++id) {
        const ActivityRow* row = content.data.ActivityData.find(id);
        if (!row)
            continue;
        ActivityRow dated = *row;
        dated.openTime = opens[id] = dateText(firstDay, "00:00:00");
        dated.closeTime = closes[id] = dateText(firstDay + days - 1, "23:59:59");
        content.data.ActivityData.put(std::move(dated));
    }
    content.setCells(ActivityRow::table, "openTime", opens);
    content.setCells(ActivityRow::table, "closeTime", closes);
}

void addActivityModule(Modules& modules) {
    namespace activity = NetModule::activity;
    modules.on(activity::main, main);
    modules.on(activity::sevenDayGift, sevenDayGift);
    modules.on(activity::sevenDayGiftGet, sevenDayGiftGet);
    modules.on(activity::activationCode, activationCode);
    modules.on(activity::activationCodeGet, activationCodeGet);
    modules.on(activity::openServerUpgrade, openServerUpgrade);
    modules.on(activity::openServerUpgradeGet, openServerUpgradeGet);
    modules.on(activity::payFeedback, payFeedback);
    modules.on(activity::payFeedbackGet, payFeedbackGet);
    modules.onSeed(seedRecharge);
}

} // namespace qm::server
