/*
 * Keeps the friend state in step with the server, from both ends of a request. Before sending, the
 * filter empties a list that is about to be fetched again, or answers a detail that is already
 * held. Afterwards the handler stores lists, details, answered requests, removals and gifts,
 * taking from the request the ids and types that the replies leave out.
 */
#include "game/nethandle/FriendNetHandle.h"

#include "game/data/UserInfo.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

#include <algorithm>

namespace qm {

namespace NetModule::friend_ {

FriendAddReply FriendAddReply::read(const Value& reply) {
    const int status = reply.require<int>("status");
    // `addList` is required only when the invitation went out; with status 1 or 2 it is not looked
    // at.
    return {status,
            status == 1 || status == 2 ? std::vector<FriendInfo>{} : readFriendRows(reply.requireList("addList"))};
}

FriendOperateReply FriendOperateReply::read(const Value& reply) {
    FriendOperateReply operate{.status = reply.require<int>("status"),
                               .fullNum = reply.maybe<int>("fullNum").value_or(0)};
    // Returns with `reqList` unset, which differs from an empty list: unset leaves the stored
    // requests alone, while empty clears them.
    if (operate.status == 1 && !reply.has("reqList"))
        return operate;
    operate.reqList = readFriendRows(reply.requireList("reqList"));
    // A single malformed id throws, so the whole reply fails before any of it is stored.
    for (const Value& id : reply.requireList("successIdList").items())
        operate.successIdList.push_back(id.get<int>() ? *id.get<int>() : throw ValueError("malformed member id"));
    return operate;
}

} // namespace NetModule::friend_

std::optional<Reply> FriendNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    if (action == NetModule::friend_::list) {
        // Emptying the list does not answer the request: the filter goes on to return nothing, and
        // the list is still fetched.
        if (const std::optional<int> type = fields.maybe<int>("type"))
            friendInfo().forgetList(static_cast<FriendListType>(*type));
    }
    if (action == NetModule::friend_::detial) {
        const int memberId = fields.maybe<int>("friendId").value_or(0);
        // The reply made here carries the id without a detail, so the handler's check of `detail`
        // finds nothing to store again.
        if (friendInfo().existFriendDetail(memberId))
            return Reply::of(NetModule::friend_::detial, NetModule::friend_::FriendDetailReply{memberId});
    }
    return std::nullopt;
}

void FriendNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    FriendMainInfo& friends = friendInfo();
    if (auto* list = reply.as(NetModule::friend_::list_back)) {
        friends.init(*list);
    } else if (auto* detailed = reply.as(NetModule::friend_::detial_back)) {
        if (const auto& detail = detailed->detail)
            friends.initFriendDetail(*detail);
    } else if (const auto* added = reply.as(NetModule::friend_::add_back)) {
        // Only the friend screen's panel, whose invitations say `type` 1, takes the new recommendations in: one from
        // the company or the boards is answered by the toast alone. The player's own wish and request flag are not
        // part of this reply, and stay as they were.
        if (added->status != 1 && added->status != 2 && reply.request().maybe<int>("type") == 1)
            friends.setList(FriendListType::Recommended, added->addList);
        ui::pop::show(zq::text(added->status == 1   ? "friend_add_to_much"
                               : added->status == 2 ? "friend_already_exist"
                                                    : "friend_add_success"));
    } else if (const auto* operate = reply.as(NetModule::friend_::operate_back)) {
        if (!operate->reqList)
            return;
        // Only an `operateType` of 2 makes friends; any other value just replaces the list of
        // requests.
        if (reply.request().maybe<int>("operateType").value_or(0) == 2) {
            for (const int memberId : operate->successIdList) {
                // The new friend's row is copied from the old request list, so this must run
                // before `setList` replaces that list below. With requests 7, 8 and 9 and
                // successes 7 and 9, those two become friends; an id that is not among the
                // requests is skipped.
                const auto asked = std::ranges::find(friends.QuestFriends, memberId, &FriendInfo::memberId);
                if (asked != friends.QuestFriends.end())
                    friends.addFriend(*asked);
            }
        }
        friends.setList(FriendListType::Requests, *operate->reqList);
        // The flag goes out only when no request is left; otherwise it keeps its value.
        if (operate->reqList->empty())
            friends.hasNewRequest = 0;
    } else if (action == NetModule::friend_::delete_back) {
        friends.removeFriend(reply.request().maybe<int>("friendIds").value_or(0));
    } else if (const auto* gift = reply.as(NetModule::friend_::sendgifts_back)) {
        ++friends.helpNum;
        if (FriendInfo* given = friends.getFriendDetail(reply.request().maybe<int>("friendIds").value_or(0)))
            given->hasSend = 1;
        if (gift->ret == 1) {
            // Energy changes only when `ret` is 1, and a field that is missing keeps the player's
            // current value.
            userInfo().energy = gift->energy.value_or(userInfo().energy);
            userInfo().energyTime = gift->energyTime.value_or(userInfo().energyTime);
        }
    }
}

} // namespace qm
