/*
 * Reads friend replies and keeps the player's friend lists, with a sorted view of the friends made
 * on demand. A list reply is first read whole into a `FriendListReply`, and `init` then applies
 * it: rows, detail, help counts, request flag and wish. The sorted view holds pointers into
 * `Friends`, so the methods here that replace, add or remove friends end by dropping it, and
 * `get_SortFriendData` builds it again. A detail changes a friend in place and leaves the view
 * standing.
 */
#include "game/data/friend/FriendMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "platform/core/Value.h"
#include "rules/tables/StaticData.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

/// The prop of the first unlock condition stands for no wish.
int wishOrDefault(int propsId) {
    // An id of 1 counts as no wish, just like 0 or less.
    if (propsId > 1)
        return propsId;
    const UnlockConditionRow* first = staticData().UnlockConditionData.find(1);
    return first ? first->propsId : 0;
}

} // namespace

FriendDetail FriendDetail::read(const Value& record) {
    // Only the member's id is required; a record without the rest describes a level 1 leader with
    // one star and no wish.
    return {.memberId = record.require<int>("memberId"),
            .vipLevel = record.maybe<int>("vipLevel").value_or(0),
            .companyName = record.maybe<std::string>("companyName").value_or(""),
            .signature = record.maybe<std::string>("signature").value_or(""),
            .cardId = record.maybe<int>("cardId").value_or(10011),
            .cardLevel = record.maybe<int>("cardLevel").value_or(1),
            .cardExp = record.maybe<Amount>("cardExp").value_or(1),
            .equip = record.maybe<std::string>("equip").value_or(""),
            .skill = record.maybe<std::string>("skill").value_or(""),
            .star = record.maybe<int>("star").value_or(1),
            .needGiftId = record.maybe<int>("needGiftId").value_or(0)};
}

FriendInfo FriendInfo::init(const Value& row) {
    FriendInfo info;
    info.memberId = row.require<int>(1);
    const std::vector<int> head = splitInts(row.column(2).toString());
    // "3,12" gives frame 3 and picture 12; "9,12" falls back to frame 1 but keeps picture 12. Text
    // that does not split into two numbers leaves both at 1.
    if (head.size() == 2) {
        info.cardType = head[0] > 0 && head[0] <= 5 ? head[0] : 1;
        info.pic = head[1];
    }
    // Has to come after the head is parsed, or it would copy the default picture.
    info.image = info.pic;
    info.name = row.column(3).toString();
    info.level = row.require<int>(4);
    info.online = row.column(5).toInt();
    info.lastTime = row.column(6).toString();
    info.gaveTime = row.column(7).toDouble();
    // A row of fewer than eight cells keeps the default, no gift sent.
    if (row.size() >= 8)
        info.hasSend = row.column(8).toInt();
    info.teamCombat = row.column(9).toInt();
    info.timeSec = row.column(10).get<std::int64_t>().value_or(0);
    info.vipLevel = row.column(11).toInt();
    return info;
}

// `fill` is what `existFriendDetail` looks for. The detail's VIP level replaces the one from the
// list row.
void FriendInfo::initDetail(const FriendDetail& record) {
    fill = true;
    detail = record;
    vipLevel = record.vipLevel;
    askedProp = staticData().PropsData.find(record.needGiftId);
    const CardLevelRow* levelRow = staticData().CardLevelData.find(record.cardLevel);
    // Experience 50 of a needed 200 gives 25. A level without a row, or one that needs nothing,
    // gives 0 instead of a division by zero.
    cardExpPercent = levelRow && levelRow->needExp > 0
                         ? 100.0 * static_cast<double>(record.cardExp) / static_cast<double>(levelRow->needExp)
                         : 0;
    // Starts from a blank card, so that nothing of an earlier detail's leader is left in it.
    leaderInfo = CardInfo{};
    leaderInfo.init4(record.cardId, record.cardLevel, record.equip, record.star).parse();
}

std::vector<FriendInfo> readFriendRows(const Value& rows) {
    std::vector<FriendInfo> friends;
    for (const Value& row : rows.items())
        friends.push_back(FriendInfo::init(row));
    return friends;
}

FriendListReply FriendListReply::read(const Value& reply) {
    FriendListReply list{.type = static_cast<FriendListType>(reply.require<int>("type")),
                         .listType = static_cast<FriendListType>(reply.require<int>("listType")),
                         .rows = readFriendRows(reply.requireList("friends")),
                         .helpNum = reply.maybe<int>("helpNum"),
                         .helpSumNum = reply.maybe<int>("helpSumNum"),
                         .hasNewRequest = reply.maybe<int>("hasNewRequest"),
                         .needGiftId = reply.maybe<int>("needGiftId").value_or(0)};
    // A detail is read only along with rows, as it can only be applied to a friend in the list.
    if (reply.has("friendPlayer") && !list.rows.empty())
        list.friendPlayer = FriendDetail::read(reply["friendPlayer"]);
    return list;
}

void FriendMainInfo::init(const FriendListReply& reply) {
    // The rows go in first because `initFriendDetail` searches `Friends`. New rows carry no
    // details, so those applied to the old ones are gone after a friends reply.
    setList(reply.listType, reply.rows);
    // The other lists leave the help counts alone; a friends reply that lacks them sets them to 0.
    if (reply.listType == FriendListType::Friends) {
        if (reply.friendPlayer)
            initFriendDetail(*reply.friendPlayer);
        helpNum = reply.helpNum.value_or(0);
        helpSumNum = reply.helpSumNum.value_or(0);
    }
    // Copied with its unset state, which `hasRequests` takes as waiting requests.
    hasNewRequest = reply.hasNewRequest;
    needGiftId = wishOrDefault(reply.needGiftId);
    parse_AskGiftInfo();
}

void FriendMainInfo::setList(FriendListType type, std::vector<FriendInfo> rows) {
    switch (type) {
    case FriendListType::Friends:
        Friends = std::move(rows);
        // The old rows are gone, and the sorted pointers with them.
        dropSortedFriends();
        break;
    case FriendListType::Requests:
        QuestFriends = std::move(rows);
        break;
    case FriendListType::Recommended:
    case FriendListType::Search:
        // The highest gaveTime comes first, and equal ones keep the server's order. Both types
        // share one list, so each replaces the other's rows.
        std::ranges::stable_sort(rows, std::ranges::greater{}, &FriendInfo::gaveTime);
        AddFriends = std::move(rows);
        break;
    }
}

void FriendMainInfo::initFriendDetail(const FriendDetail& detail) {
    // Someone who is not in `Friends` yields null, and his detail is ignored.
    if (FriendInfo* found = getFriendDetail(detail.memberId))
        found->initDetail(detail);
}

bool FriendMainInfo::existFriendDetail(int memberId) const {
    return std::ranges::any_of(Friends, [&](const FriendInfo& info) { return info.memberId == memberId && info.fill; });
}

// The pointer holds only until `Friends` is next changed, since adding or removing can move the
// elements.
FriendInfo* FriendMainInfo::getFriendDetail(int memberId) {
    const auto found = std::ranges::find(Friends, memberId, &FriendInfo::memberId);
    return found == Friends.end() ? nullptr : &*found;
}

void FriendMainInfo::parse_AskGiftInfo() {
    // A filled list is kept; one that came out empty is tried again at the next call.
    if (!AskGiftInfos.empty())
        return;
    for (const UnlockConditionRow& row : staticData().UnlockConditionData) {
        // Conditions whose prop has no row are left out, so `askGiftOf` can follow PropsInfo
        // without a check.
        if (const PropsRow* props = staticData().PropsData.find(row.propsId))
            AskGiftInfos.push_back({row.playerLevel, props});
    }
}

const AskGiftInfo* FriendMainInfo::askGiftOf(int propsId) const {
    const auto found =
        std::ranges::find_if(AskGiftInfos, [&](const AskGiftInfo& gift) { return gift.PropsInfo->sysId == propsId; });
    return found == AskGiftInfos.end() ? nullptr : &*found;
}

// Works in two steps: the pointers are collected again if the friends changed, then sorted if the
// order differs from the last one. An unchanged order costs nothing.
const std::vector<const FriendInfo*>& FriendMainInfo::get_SortFriendData(int order) {
    if (needRefresh_SortFriendData) {
        mSortFriendData.clear();
        for (const FriendInfo& info : Friends)
            mSortFriendData.push_back(&info);
        needRefresh_SortFriendData = false;
        // The fresh pointers are in the server's order, so the last sort no longer counts and even
        // the same order must be sorted again.
        mSortTag.reset();
    }
    // An order outside 1 to 3 sorts nothing: the list comes back in the server's order if just
    // collected, else as last sorted.
    if (order < 1 || order > 3 || mSortTag == static_cast<FriendSort>(order))
        return mSortFriendData;
    const auto sortBy = [&](auto key) {
        // Highest first. The sort is stable and starts from the present order, so friends of equal
        // level stay by online time if that was chosen before.
        std::ranges::stable_sort(mSortFriendData, std::ranges::greater{},
                                 [&](const FriendInfo* info) { return key(*info); });
    };
    switch (static_cast<FriendSort>(order)) {
    case FriendSort::OnlineTime:
        sortBy([](const FriendInfo& info) { return info.timeSec; });
        break;
    case FriendSort::Level:
        sortBy([](const FriendInfo& info) { return static_cast<std::int64_t>(info.level); });
        break;
    case FriendSort::Combat:
        sortBy([](const FriendInfo& info) { return static_cast<std::int64_t>(info.teamCombat); });
        break;
    }
    mSortTag = static_cast<FriendSort>(order);
    return mSortFriendData;
}

void FriendMainInfo::addFriend(FriendInfo friendInfo) {
    // A member already listed keeps his row and detail, and the new row is discarded.
    if (getFriendDetail(friendInfo.memberId))
        return;
    Friends.push_back(std::move(friendInfo));
    dropSortedFriends();
}

void FriendMainInfo::removeFriend(int memberId) {
    // Erasing shifts the later friends, so pointers to them would name the wrong ones.
    std::erase_if(Friends, [&](const FriendInfo& info) { return info.memberId == memberId; });
    dropSortedFriends();
}

void FriendMainInfo::dropSortedFriends() {
    // Emptied at once and not just marked, because a caller may still hold the reference that
    // `get_SortFriendData` returned.
    mSortFriendData.clear();
    needRefresh_SortFriendData = true;
}

FriendMainInfo& friendInfo() {
    return *player().FriendMainInfo;
}

} // namespace qm
