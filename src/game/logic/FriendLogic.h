#pragma once

#include "frame/base/BaseLogic.h"
#include "game/data/ChatMessage.h"
#include "game/data/friend/FriendMainInfo.h"

#include <map>
#include <optional>

namespace qm {

class FriendUILayer;
struct FriendListReply;

/// Makes the friend screen, sends every friend request, keeps the selection that the screen's buttons act on, and turns
/// each reply into changes of the screen and its operate panel.
class FriendLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::FRIEND;
    Handle<FriendUILayer> layer;
    /// From 1, into the friends in the chosen order: the one whom the gift, chat and delete buttons act on.
    int selectedIndex = 1;
    /// The order of the sort picker, which outlives the screen.
    int mSelectedSortTag = static_cast<int>(FriendSort::OnlineTime);
    /// The players ticked in the operate panel.
    std::map<int, int> selectedMemberIds;
    /// The kind of the last operate request: 1 ignore, 2 agree.
    int operateType = 0;

    FriendLogic();

    /// "Friend" asks for the friend list. Its argument `true` shows the main view before the list arrives.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;

    /// A private chat with that player, or with the selected friend.
    void fun_GotoChat(std::optional<ChatPartner> partner = {});
    /// Empties that list first.
    SentRequest fun_Send_FriendList(FriendListType type, const std::string& searchName = {});
    SentRequest fun_Send_FriendDetial(int memberId);
    /// Invites the ticked players.
    void fun_Send_FriendAdd();
    /// Agrees to (2) or ignores (1) the ticked requests; with none ticked, sends nothing.
    void fun_Send_FriendOperate(int kind);
    void fun_Send_FriendDelete();
    void fun_Send_FriendNeedGifts(int propsId);
    /// Today's gift to the selected friend, unless today's gifts are used up.
    void fun_Send_FriendSendGifts();
    /// An invitation from another screen, which only the handler's toast answers.
    static void inviteFromElsewhere(int memberId);

    /// The friend at `selectedIndex`, if there is one.
    const FriendInfo* selectedFriend() const;

private:
    void ListBack(const FriendListReply& list);
    void DetialBack(const NetModule::friend_::FriendDetailReply& detail);
    void AddBack(const NetModule::friend_::FriendAddReply& added);
    void OperateBack(const NetModule::friend_::FriendOperateReply& operate);
    void DeleteBack();
    void SendGiftsBack(const NetModule::friend_::FriendGiftReply& gift);
    std::string tickedIds() const;
};

} // namespace qm
