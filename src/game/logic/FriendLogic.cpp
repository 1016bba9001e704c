/*
 * Sends the friend requests and turns their replies into changes of the friend screen. The
 * constructor ties each reply to its handler, and the handlers mostly redraw from the shared
 * record behind `friendInfo()` rather than from the reply itself. The screen can close while a
 * request is under way, so every handler tests `layer` before it touches the screen. The player's
 * choice reaches the send methods through two fields: `selectedIndex` for one friend,
 * `selectedMemberIds` for the ticked players of the operate panel.
 */
#include "game/logic/FriendLogic.h"

#include "game/nethandle/FriendNetHandle.h"
#include "game/views/layers/friends/FriendOperateLayer.h"
#include "game/views/layers/friends/FriendUILayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Format.h"

namespace qm {

FriendLogic::FriendLogic() {
    namespace friend_ = NetModule::friend_;
    fun_RegNotifyCallback(friend_::list_back, {this, &FriendLogic::ListBack});
    fun_RegNotifyCallback(friend_::detial_back, {this, &FriendLogic::DetialBack});
    fun_RegNotifyCallback(friend_::add_back, {this, &FriendLogic::AddBack});
    fun_RegNotifyCallback(friend_::operate_back, {this, &FriendLogic::OperateBack});
    fun_RegNotifyCallback(friend_::delete_back, {this, &FriendLogic::DeleteBack});
    // The reply to a wish is registered with an empty callback, as nothing on the screen is
    // changed from here.
    fun_RegNotifyCallback(friend_::needGifts_back, {});
    fun_RegNotifyCallback(friend_::sendgifts_back, {this, &FriendLogic::SendGiftsBack});
}

BaseLayer* FriendLogic::fun_CreateView(const ViewRequest& view) {
    if (!view.is<FriendUILayer>())
        return nullptr;
    // The pointer form of `any_cast` gives null instead of throwing, so an empty argument or one
    // of another type counts as `false`.
    const bool* showMain = std::any_cast<bool>(&view.argument);
    FriendUILayer* opened =
        keep(layer, notifierCreate<FriendUILayer>(view.parent, *this, showMain != nullptr && *showMain));
    if (opened) {
        // The list is asked for anew at each showing, so that a refusal leaves nothing to show.
        opened->leaveIfRefused(fun_Send_FriendList(FriendListType::Friends));
        // The index lives in the logic and outlasts the screen, so a new screen has to start again
        // at the first friend.
        selectedIndex = 1;
    }
    return opened;
}

// A given partner is used as it is. Without one the selected friend is taken, and if there is
// none, no chat is opened.
void FriendLogic::fun_GotoChat(std::optional<ChatPartner> partner) {
    if (!partner) {
        const FriendInfo* chosen = selectedFriend();
        if (!chosen)
            return;
        partner = ChatPartner{chosen->memberId, chosen->name};
    }
    fun_Notifier(LOGIC::CHATROOM, LOGIC_ACTION::Friend2Chat, *partner);
}

SentRequest FriendLogic::fun_Send_FriendList(FriendListType type, const std::string& searchName) {
    Value fields{{"type", static_cast<int>(type)}};
    // The name goes along only with a search; for the other types `searchName` is ignored.
    if (type == FriendListType::Search)
        fields.set("searchName", searchName);
    return fun_Request(NetModule::friend_::list, fields);
}

SentRequest FriendLogic::fun_Send_FriendDetial(int memberId) {
    return fun_Request(NetModule::friend_::detial, {{"friendId", memberId}});
}

// Joins the keys of the map with commas, in ascending order: ticks on 12 and 7 give "7,12". The
// mapped values are not read, so an entry counts as ticked by being there, and unticking must
// erase it.
std::string FriendLogic::tickedIds() const {
    std::string ids;
    for (const auto& [memberId, ticked] : selectedMemberIds)
        ids += (ids.empty() ? "" : ",") + std::to_string(memberId);
    return ids;
}

void FriendLogic::fun_Send_FriendAdd() {
    // A new list clears the ticks: an invitation of nobody is not sent.
    if (selectedMemberIds.empty())
        return;
    fun_Request(NetModule::friend_::add, {{"friendIds", tickedIds()}, {"type", 1}});
}

void FriendLogic::fun_Send_FriendOperate(int kind) {
    const std::string ids = tickedIds();
    // Set before the request goes out, so that it already holds the kind when the reply is
    // handled.
    operateType = kind;
    if (!ids.empty())
        fun_Request(NetModule::friend_::operate, {{"operateType", kind}, {"friendIds", ids}});
}

void FriendLogic::fun_Send_FriendDelete() {
    if (const FriendInfo* chosen = selectedFriend())
        fun_Request(NetModule::friend_::delete_, {{"friendIds", chosen->memberId}});
}

void FriendLogic::fun_Send_FriendNeedGifts(int propsId) {
    fun_Request(NetModule::friend_::needGifts, {{"giftId", propsId}});
}

void FriendLogic::fun_Send_FriendSendGifts() {
    const FriendMainInfo& friends = friendInfo();
    // The limit is checked before anything is sent: at 5 gifts of 5 the player gets the toast and
    // no request goes out.
    if (friends.helpNum >= friends.helpSumNum) {
        ui::pop::show(zq::text("lchar_jin_ri_zeng_song_dao_da_shang_xian"));
        return;
    }
    // The wished gift is read only from a friend whose `fill` is set; for the others `giftId` goes
    // out as 0.
    if (const FriendInfo* chosen = selectedFriend())
        fun_Request(NetModule::friend_::sendgifts, {{"friendIds", std::to_string(chosen->memberId)},
                                                    {"giftId", chosen->fill ? chosen->detail.needGiftId : 0}});
}

// Being static, it needs neither this logic nor its screen. The single id is sent as text, the
// same form that `tickedIds` builds.
void FriendLogic::inviteFromElsewhere(int memberId) {
    fun_BlockRequest(NetModule::friend_::add, {{"friendIds", std::to_string(memberId)}}, {});
}

const FriendInfo* FriendLogic::selectedFriend() const {
    const std::vector<const FriendInfo*>& sorted = friendInfo().mSortFriendData;
    // The index counts from 1: with three friends, 1 to 3 are valid, while 0 and 4 give null. A
    // list that has shrunk below the index is caught here too, so callers must expect null.
    return selectedIndex >= 1 && selectedIndex <= std::ssize(sorted) ? sorted[selectedIndex - 1] : nullptr;
}

void FriendLogic::ListBack(const FriendListReply& list) {
    if (!layer)
        return;
    const FriendMainInfo& friends = friendInfo();
    switch (list.type) {
    case FriendListType::Friends:
        // Without friends the main view has nothing to show, so the operate panel takes its place
        // and must not be closable. `listType` then tells which list fills it: recommended players
        // on the locked add tab, or else the open requests.
        if (friends.Friends.empty()) {
            layer->hideMainView();
            FriendOperateLayer& panel = layer->show_FriendOperateLayer();
            panel.closeEnable = false;
            if (list.listType == FriendListType::Recommended) {
                panel.switch_To(FriendOperateLayer::kAdd);
                panel.lockTabs();
                panel.updata_Content(friends.AddFriends);
            } else {
                panel.updata_Content(friends.QuestFriends);
            }
        } else {
            layer->showMainView();
        }
        // These run in both cases, so a list that has become empty is redrawn as well.
        layer->update_FriendList();
        layer->showOwnWish();
        layer->updata_SendBtn();
        break;
    case FriendListType::Requests:
        if (friends.Friends.empty()) {
            layer->hideMainView();
            // Unlike the case above, this one does not open a panel; it only adjusts one that is
            // still there.
            if (layer->friendOperateLayer)
                layer->friendOperateLayer->closeEnable = false;
        } else {
            layer->showMainView();
        }
        if (FriendOperateLayer* panel = layer->friendOperateLayer.get()) {
            // With no request left to answer, the panel moves to the add tab and stays there.
            if (friends.QuestFriends.empty()) {
                panel->switch_To(FriendOperateLayer::kAdd);
                panel->lockTabs();
                panel->updata_Content(friends.AddFriends);
            } else {
                panel->updata_Content(friends.QuestFriends);
            }
        }
        break;
    // Both kinds of result are shown from `AddFriends`, so they share one path.
    case FriendListType::Recommended:
    case FriendListType::Search:
        if (layer->friendOperateLayer)
            layer->friendOperateLayer->updata_Content(friends.AddFriends);
        break;
    }
}

void FriendLogic::DetialBack(const NetModule::friend_::FriendDetailReply& detail) {
    if (!layer)
        return;
    layer->update_FriendPlayerInfo(detail.memberId);
    layer->updata_SendBtn();
}

void FriendLogic::AddBack(const NetModule::friend_::FriendAddReply& added) {
    if (!layer || !layer->friendOperateLayer)
        return;
    FriendOperateLayer& panel = *layer->friendOperateLayer;
    // Status 2 leaves the panel untouched, with its apply button as it was. Status 1 keeps the
    // list and only disables the button; any other status redraws the list first.
    if (added.status == 2)
        return;
    if (added.status != 1)
        panel.updata_Content(friendInfo().AddFriends);
    panel.enableApply(false);
}

void FriendLogic::OperateBack(const NetModule::friend_::FriendOperateReply& operate) {
    if (operate.status == 1) {
        ui::pop::show(zq::text("friend_num_full"));
        return;
    }
    // Some were accepted and some not: three ids in `successIdList` and a `fullNum` of 2 put 3 and
    // 2 into the toast. The method then goes on, since the lists still have to be redrawn.
    if (operate.status == 2)
        ui::pop::show(
            formatText(zq::text("friend_opposite_num_full"), std::ssize(operate.successIdList), operate.fullNum));
    if (!layer)
        return;
    if (FriendOperateLayer* panel = layer->friendOperateLayer.get()) {
        panel->updata_Content(friendInfo().QuestFriends);
        panel->enableAnswers(false);
        // Once the last request is answered, the panel turns to the add tab and asks for
        // recommended players; `ListBack` fills them in when they arrive.
        if (friendInfo().QuestFriends.empty()) {
            panel->switch_To(FriendOperateLayer::kAdd);
            panel->lockTabs();
            fun_Send_FriendList(FriendListType::Recommended);
        }
    }
    layer->update_FriendList();
}

void FriendLogic::DeleteBack() {
    if (!layer)
        return;
    layer->update_FriendList();
    // After the last friend is deleted the list is asked for again, so that the empty case of
    // `ListBack` can put the operate panel in place of the main view.
    if (friendInfo().Friends.empty())
        fun_Send_FriendList(FriendListType::Friends);
}

void FriendLogic::SendGiftsBack(const NetModule::friend_::FriendGiftReply&) {
    // The toast comes before the test of `layer`, so it appears even if the screen has closed.
    ui::pop::show(zq::text("friend.gift.done"));
    if (!layer)
        return;
    layer->updata_SendBtn();
    layer->refreshGiftCount();
}

} // namespace qm
