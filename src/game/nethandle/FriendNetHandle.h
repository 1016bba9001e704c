#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/friend/FriendMainInfo.h"

namespace qm {

namespace NetModule::friend_ {

/// A friend's detail; when it is answered from the friend state, the member id alone.
struct FriendDetailReply {
    int memberId = 0;
    std::optional<FriendDetail> detail;

    static FriendDetailReply read(const Value& reply) {
        FriendDetail detail = FriendDetail::read(reply["friendPlayer"]);
        return {detail.memberId, std::move(detail)};
    }
};

/// The answer to invitations: `status` 1 too many, 2 already a friend, else sent, with a new recommended list.
struct FriendAddReply {
    int status = 0;
    std::vector<FriendInfo> addList;

    static FriendAddReply read(const Value& reply);
};

/// The answer to requests that were agreed to or ignored, with the requests that remain.
struct FriendOperateReply {
    int status = 0;
    std::vector<int> successIdList;
    int fullNum = 0;
    /// The requests left; a refusal for too many friends (`status` 1) may come without them, and then none change.
    std::optional<std::vector<FriendInfo>> reqList;

    static FriendOperateReply read(const Value& reply);
};

/// What today's gift brought the giver.
struct FriendGiftReply {
    int ret = 0;
    std::optional<int> energy;
    std::optional<int> energyTime;

    static FriendGiftReply read(const Value& reply) {
        return {reply.require<int>("ret"), reply.maybe<int>("energy"), reply.maybe<int>("energyTime")};
    }
};

struct ListReply : ReadAs<ListReply, FriendListReply> {};

} // namespace NetModule::friend_

/// Stores the friend replies in `FriendMainInfo`, and says how an invitation went.
class FriendNetHandle : public BaseNetHandle {
public:
    FriendNetHandle() : BaseNetHandle(NetModule::friend_::name) {}

protected:
    /// A friend's detail that the state holds is answered from it. A list that is asked for again is emptied first.
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
