/*
 * Prepares activities and rewards for display. Gift bags and battle rewards both become lists of
 * `RewardItem`, whose name, picture and text come from the static tables, and activity tasks get
 * their rewards through the same gift bag path. `ActivityMainInfo` keeps the sorted activity list
 * and the task lists of two activities, with dates taken from the activity table. The date helpers
 * accept malformed text and leave the fallback to their callers.
 */
#include "game/data/activity/ActivityMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/battle/Reward.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Format.h"
#include "util/LocalTime.h"
#include "util/Text.h"

#include <algorithm>
#include <chrono>

namespace qm {
namespace {

/// Year, month and day of the date part of "2026-07-01 00:00:00", as written.
std::optional<std::vector<std::string>> dateParts(std::string_view time) {
    // Text without a space is taken whole. Just the shape is checked, three parts made of digits,
    // so "2026-02-30" passes here and is refused by `dayOf`.
    const std::vector<std::string> parts = split(time.substr(0, time.find(' ')), "-");
    if (parts.size() != 3 || !std::ranges::all_of(parts, [](const std::string& part) {
            return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
        }))
        return std::nullopt;
    return parts;
}

std::optional<std::chrono::sys_days> dayOf(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    return date.ok() ? std::optional(std::chrono::sys_days(date)) : std::nullopt;
}

} // namespace

// Builds the display data for one reward. An id without a row takes its texts from the blank row
// instead of failing, so the result is usable either way. `path` is a pattern that `picture` fills
// with `pic`.
RewardItem RewardItem::of(RewardKind type, int id, Amount value) {
    RewardItem item{.type = type, .id = id, .value = value};
    const auto asProp = [&] {
        const PropsRow& row = staticData().PropsData.orBlank(id);
        item.pic = std::to_string(row.pic);
        item.path = "props/%s.png";
        item.name = row.name;
        item.intro = row.remark;
    };
    const auto asEquipment = [&] {
        const EquipmentRow& row = staticData().EquipmentData.orBlank(id);
        item.pic = std::to_string(row.pic);
        item.path = "equip_icon/%s.png";
        item.name = row.name;
        item.intro = row.remark;
    };
    const auto asCard = [&] {
        const CardRow& row = staticData().CardData.orBlank(id);
        item.pic = std::to_string(row.image);
        item.path = "cards/player/%s.png";
        item.name = row.name;
        item.intro = row.background;
    };
    switch (type) {
    case RewardKind::gold:
        // Currencies and exp have no table row: the passed id is dropped for 0, and `pic` is a
        // file name instead of a number.
        item = {type, 0, "coin", "common/%s.png", value, zq::text("friend.point"), zq::text("lchar_jin_bi_miao_shu")};
        break;
    case RewardKind::money:
        item = {type,
                0,
                "gold",
                "common/%s.png",
                value,
                zq::text("company.donate.type1"),
                zq::text("lchar_huang_jin_miao_shu")};
        break;
    case RewardKind::exp:
        item = {type, 0, "exp", "task_ui/res/%s.png", value, zq::text("lchar_jing_yan"), ""};
        break;
    case RewardKind::prop:
        asProp();
        break;
    case RewardKind::equipment:
    // Pieces look exactly like the whole equipment here; `type` is what tells them apart.
    case RewardKind::pieces:
        asEquipment();
        break;
    case RewardKind::card:
        asCard();
        break;
    case RewardKind::fragment:
        asCard();
        // A fragment borrows the card's picture and texts, and the added word in brackets sets its
        // name apart.
        item.name += "(" + zq::text("lchar_sui_pian") + ")";
        break;
    }
    return item;
}

std::string RewardItem::picture() const {
    // The path "props/%s.png" with the picture "12" gives "props/12.png".
    return formatText(path, pic);
}

// An unknown id leaves the list empty, so callers need not check for the bag first.
ActivityGiftInfo::ActivityGiftInfo(int giftBagId) {
    if (const GiftBagRow* bag = staticData().GiftBagData.find(giftBagId))
        *this = ActivityGiftInfo(*bag);
}

// The order of the calls is the order of the list: currencies and exp, then props, equipment,
// cards, fragments and pieces. Amounts of zero or less are left out, while the item entries are
// taken over without such a test.
ActivityGiftInfo::ActivityGiftInfo(const GiftBagRow& bag) {
    const auto addAmount = [&](RewardKind kind, Amount value) {
        if (value > 0)
            list.push_back(RewardItem::of(kind, 0, value));
    };
    const auto addItems = [&](RewardKind kind, const std::vector<IdCount>& items) {
        for (const auto [id, count] : items)
            list.push_back(RewardItem::of(kind, id, count));
    };
    addAmount(RewardKind::gold, bag.gold);
    addAmount(RewardKind::money, bag.money);
    addAmount(RewardKind::exp, bag.exp);
    const GiftBagItems& items = StaticData::loadGiftBag(bag);
    addItems(RewardKind::prop, items.propsCalc);
    addItems(RewardKind::equipment, items.equipmentCalc);
    addItems(RewardKind::card, items.cardCalc);
    addItems(RewardKind::fragment, items.fragmentCalc);
    addItems(RewardKind::pieces, items.piecesCalc);
}

// Unlike in a gift bag, the pieces of an equipment directly follow the equipment itself, and
// entries of zero are left out for items too. A stack with 0 whole and 5 pieces thus gives one
// entry, of 5 pieces.
std::vector<RewardItem> rewardItemsOf(const Reward& reward) {
    std::vector<RewardItem> items;
    const auto add = [&](RewardKind kind, int id, Amount value) {
        if (value > 0)
            items.push_back(RewardItem::of(kind, id, value));
    };
    add(RewardKind::gold, 0, reward.gold);
    add(RewardKind::money, 0, reward.money);
    add(RewardKind::exp, 0, reward.exp);
    for (const PropStack& prop : reward.props)
        add(RewardKind::prop, prop.propsId, prop.num);
    for (const EquipStack& equip : reward.equips) {
        add(RewardKind::equipment, equip.equipId, equip.num);
        add(RewardKind::pieces, equip.equipId, equip.fragNum);
    }
    // Each card record makes an entry of its own with the value 1, so two copies of a hero are
    // listed twice.
    for (const CardRecord& card : reward.cards)
        add(RewardKind::card, card.cardId, 1);
    for (const FragmentStack& fragment : reward.fragments)
        add(RewardKind::fragment, fragment.cardId, fragment.num);
    return items;
}

ActivityTaskInfo ActivityTaskInfo::read(const Value& row) {
    // A row comes either as an object with named fields or as a list, where the positions 1, 2 and
    // 3 stand for `id`, `taskId` and `status`.
    const auto field = [&](std::string_view name, int position) {
        return row.isObject() ? row.require<int>(name) : row.require<int>(position);
    };
    // Mind the names: the reply's `id` becomes `taskId` here, while the reply's own `taskId`
    // serves just to find the goal in the task table.
    ActivityTaskInfo task{.taskId = field("id", 1), .status = field("status", 3)};
    // A task without a goal row is still listed, with no rewards. A `rewardId` of 0 means that
    // there is no gift bag to look up.
    if (const TaskRow* goal = staticData().TaskData.find(field("taskId", 2))) {
        if (goal->rewardId != 0)
            task.giftList = ActivityGiftInfo(goal->rewardId).list;
        task.overParam = goal->overParam;
    }
    return task;
}

ActivityTaskList ActivityTaskList::read(const Value& data) {
    ActivityTaskList list;
    for (const Value& row : data.requireList("taskList").items())
        list.taskList.push_back(ActivityTaskInfo::read(row));
    return list;
}

void ActivityMainInfo::initActivityList(const std::vector<ActivityEntry>& entries) {
    activityList = entries;
    const auto priority = [](const ActivityEntry& entry) {
        const ActivityRow* row = staticData().ActivityData.find(entry.activityId);
        return row ? row->priority : 0;
    };
    // Highest priority first; the stable sort keeps the server's order among equals. Priorities of
    // 5, 9 and 5 become 9, 5, 5, and an activity without a row counts as 0.
    std::ranges::stable_sort(activityList, std::greater{}, priority);
}

void ActivityMainInfo::initOpenServerUpgrade(std::vector<ActivityTaskInfo> tasks, const LocalTime& today) {
    OpenSeverUpgradeInfo.taskList = std::move(tasks);
    const ActivityRow* row = staticData().ActivityData.find(static_cast<int>(ActivityId::OpenServerUpgrade));
    OpenSeverUpgradeInfo.closeTime = row ? row->closeTime : "";
    // A missing row or an unreadable date gives 0, the same as closing today; a date that has
    // passed gives a negative number.
    OpenSeverUpgradeInfo.remainDay = daysUntil(OpenSeverUpgradeInfo.closeTime, today).value_or(0);
}

void ActivityMainInfo::initPayFeedback(std::vector<ActivityTaskInfo> tasks) {
    PayFeedbackInfo.taskList = std::move(tasks);
    const ActivityRow* row = staticData().ActivityData.find(static_cast<int>(ActivityId::PayFeedback));
    // Stored as finished display text, unlike the closing time of the upgrade activity, which
    // stays raw because `daysUntil` has to parse it.
    PayFeedbackInfo.openTime = row ? activityDateText(row->openTime) : "";
    PayFeedbackInfo.closeTime = row ? activityDateText(row->closeTime) : "";
}

// Changes the given list in place and goes on after a match, so duplicates are marked too. An id
// that is not in the list changes nothing.
void ActivityMainInfo::markClaimed(std::vector<ActivityTaskInfo>& tasks, int taskId) {
    for (ActivityTaskInfo& task : tasks) {
        if (task.taskId == taskId)
            task.status = ActivityTaskInfo::Claimed;
    }
}

// The pointer leads into `activityList`, so it must not be kept across the next
// `initActivityList`.
const ActivityEntry* ActivityMainInfo::entryOf(ActivityId id) const {
    const auto found = std::ranges::find(activityList, static_cast<int>(id), &ActivityEntry::activityId);
    return found == activityList.end() ? nullptr : &*found;
}

std::string activityDateText(std::string_view time) {
    const auto parts = dateParts(time);
    // The parts stay text, so "07" keeps its zero. A time of another shape is returned as written.
    return parts ? formatText(zq::text("activity.date"), (*parts)[0], (*parts)[1], (*parts)[2]) : std::string(time);
}

std::optional<int> daysUntil(std::string_view time, const LocalTime& today) {
    const auto parts = dateParts(time);
    if (!parts)
        return std::nullopt;
    const auto closing = dayOf(std::stoi((*parts)[0]), std::stoi((*parts)[1]), std::stoi((*parts)[2]));
    const auto now = dayOf(today.year, today.month, today.day);
    if (!closing || !now)
        return std::nullopt;
    // Counts calendar days, with no regard to the hour: from 2026-06-28 to "2026-07-01 00:00:00"
    // it is 3.
    return static_cast<int>((*closing - *now).count());
}

ActivityMainInfo& activityMainInfo() {
    return *player().ActivityMainInfo;
}

} // namespace qm
