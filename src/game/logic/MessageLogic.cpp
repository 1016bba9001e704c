/*
 * Opens the mailbox screens, sends their requests and routes each reply to the screen it concerns.
 * A request returns at once; its reply comes later through a callback from the constructor, which
 * refreshes the matching screen if its handle is still set. The lists themselves are read from
 * `messageInfo()`, so most callbacks pass no data on. A revenge reply leaves the mailbox and is
 * handed to `PVPCombatLogic` as a replay. `MsgPushLogic`, at the end, works apart from this and
 * only sends notices to the heads-up bar.
 */
#include "game/logic/MessageLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "game/data/UserInfo.h"
#include "game/logic/BagLogic.h"
#include "game/logic/PVPCombatLogic.h"
#include "game/nethandle/MessageNetHandle.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/messagesystem/FriendMsgUILayer.h"
#include "game/views/layers/messagesystem/MessageMainUILayer.h"
#include "game/views/layers/messagesystem/RevengeMsgUILayer.h"
#include "game/views/layers/messagesystem/SystemMsgUILayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "rules/tables/StaticData.h"

namespace qm {
namespace {

/// How long a push that names the player himself waits before its tip.
constexpr double kOwnTipDelay = 10;

} // namespace

MessageLogic::MessageLogic() {
    namespace message = NetModule::message;
    fun_RegNotifyCallback(message::main_back, {this, &MessageLogic::MainResponse});
    fun_RegNotifyCallback(message::sys_back, {this, &MessageLogic::SystemMsgResponse});
    fun_RegNotifyCallback(message::friend_back, {this, &MessageLogic::FriendMsgResponse});
    fun_RegNotifyCallback(message::friend_detail_back, {this, &MessageLogic::FriendMsgDetialResponse});
    fun_RegNotifyCallback(message::gifts_back, {this, &MessageLogic::FriendGiftResponse});
    fun_RegNotifyCallback(message::help_back, {this, &MessageLogic::HelpResponse});
    fun_RegNotifyCallback(message::combat_back, {this, &MessageLogic::RevengeMsgResponse});
    fun_RegNotifyCallback(message::combat_detail_back, {this, &MessageLogic::RevengeDetailMsgResponse});
    fun_RegNotifyCallback(message::revenge_back, {this, &MessageLogic::RevengeResponse});
}

BaseLayer* MessageLogic::fun_CreateView(const ViewRequest& view) {
    // A request that is not for the main mailbox is resolved by its screen id; one that carries no
    // screen gives null.
    if (!view.is<MessageMainUILayer>())
        return view.screen ? openCategory(view.screen->id) : nullptr;
    BaseLayer* opened = keep(mainLayer, notifierCreate<MessageMainUILayer>(view.parent, *this));
    // Runs after `keep`, so `mainLayer` already refers to the new screen while it initialises.
    // `openCategory` keeps the same order.
    if (opened)
        opened->fun_execInited();
    return opened;
}

void MessageLogic::fun_ToMsgMainUiLayer() {
    rootContainer().fun_Show(MessageMainUILayer::kScreen.id);
}

void MessageLogic::fun_CreateUiLayer(std::string_view screen) {
    openCategory(screen);
}

/// Navigation reaches only the revenge screen: the others are opened by the main mailbox, or by their direct routes.
BaseLayer* MessageLogic::openCategory(std::string_view screen) {
    // Stays null for an id that matches none of the three, in which case no handle changes and
    // nothing is initialised.
    BaseLayer* opened = nullptr;
    if (screen == FriendMsgUILayer::kScreen.id)
        opened = keep(friendLayer, notifierCreate<FriendMsgUILayer>(rootContainer(), *this));
    else if (screen == SystemMsgUILayer::kScreen.id)
        opened = keep(systemLayer, notifierCreate<SystemMsgUILayer>(rootContainer(), *this));
    else if (screen == RevengeMsgUILayer::kScreen.id)
        opened = keep(revengeLayer, notifierCreate<RevengeMsgUILayer>(rootContainer(), *this));
    if (opened)
        opened->fun_execInited();
    return opened;
}

SentRequest MessageLogic::fun_GetMsgCount() {
    return fun_Request(NetModule::message::main);
}

SentRequest MessageLogic::fun_GetSystemMsg() {
    return fun_Request(NetModule::message::sys);
}

SentRequest MessageLogic::fun_GetFriendMsg() {
    return fun_Request(NetModule::message::friend_);
}

SentRequest MessageLogic::fun_GetFriendDetailMsg(int messageId) {
    return fun_Request(NetModule::message::friend_detail, {{"messageId", messageId}});
}

void MessageLogic::fun_SendFriendmsg(int giveBack, int messageId) {
    const MessageMainInfo& mail = messageInfo();
    // The cap concerns only giving back. With `helperNum` 5 and `helperMaxNum` 5, a call with
    // `giveBack` 1 shows the toast and sends nothing, while one with 0 is sent.
    if (giveBack == 1 && mail.helperNum >= mail.helperMaxNum) {
        ui::pop::show(zq::text("message.gift.capped"));
        return;
    }
    fun_Request(NetModule::message::help, {{"messageIds", messageId}, {"helpeto", giveBack}});
}

SentRequest MessageLogic::fun_GetRevengeMsg() {
    return fun_Request(NetModule::message::combat);
}

SentRequest MessageLogic::fun_GetRevengeDetailMsg(int messageId) {
    return fun_Request(NetModule::message::combat_detail, {{"messageId", messageId}});
}

SentRequest MessageLogic::fun_GetRevenge(int messageId, const std::string& lineup) {
    return fun_Request(NetModule::message::revenge, {{"messageId", messageId}, {"positions", lineup}});
}

void MessageLogic::fun_RevengeRecover() {
    // Having challenges again does not end a cooldown, so that is judged before the fight starts.
    // The screen may have closed while the request ran, hence the test of the handle.
    fun_BlockRequest(NetModule::ladder::recover, {}, {this, [this] {
                                                          if (revengeLayer && revengeLayer->revengeCDJudge())
                                                              revengeLayer->revengeFight();
                                                      }});
}

void MessageLogic::fun_RevengeResetTime() {
    // The mirror case of `fun_RevengeRecover`: the cooldown is dealt with, so the number of
    // challenges is what remains to be judged.
    fun_BlockRequest(NetModule::ladder::reset, {}, {this, [this] {
                                                        if (revengeLayer && revengeLayer->revengeNumJudge())
                                                            revengeLayer->revengeFight();
                                                    }});
}

void MessageLogic::MainResponse() {
    // The bar's mail mark is refreshed whether or not the mailbox is open.
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::RefreshMenuHasMsg);
    if (mainLayer)
        mainLayer->fun_RefreshMsgNum();
}

void MessageLogic::SystemMsgResponse() {
    if (systemLayer)
        systemLayer->fun_RefreshItems();
}

void MessageLogic::FriendMsgResponse() {
    if (friendLayer)
        friendLayer->fun_RefreshItems();
}

void MessageLogic::FriendMsgDetialResponse(const NetModule::message::FriendMsgDetailReply& detail) {
    if (friendLayer)
        friendLayer->fun_RefreshItemDetail(detail.id);
}

void MessageLogic::FriendGiftResponse() {
    if (friendLayer)
        friendLayer->fun_RefreshItems();
}

void MessageLogic::HelpResponse(const NetModule::message::MessageHelpReply& help) {
    // The list is refreshed before the early return below, so a reply without props still updates
    // the screen.
    if (friendLayer)
        friendLayer->fun_RefreshItems();
    // An energy gift is used at once.
    if (help.totals.props.empty())
        return;
    // Only the first stack is looked at, and the empty test above is what makes `front()` valid.
    const PropStack& stack = help.totals.props.front();
    const PropsRow* props = staticData().PropsData.find(stack.propsId);
    // Two ids are in play: `propsId` finds the row in the static table, which may be missing,
    // while `id` is what the bag is told to use.
    if (props && props->useEffect == PropUseEffect::Energy && stack.num > 0)
        logic<BagLogic>().send_UseEn_OutBagUI(stack.id);
}

void MessageLogic::RevengeMsgResponse() {
    if (revengeLayer)
        revengeLayer->fun_RefreshItems();
}

void MessageLogic::RevengeDetailMsgResponse(const NetModule::message::RevengeDetailReply& detail) {
    if (revengeLayer)
        revengeLayer->fun_RefreshItemDetail(detail.detail.messageId);
}

void MessageLogic::RevengeResponse(const NetModule::message::RevengeReply& revenge) {
    const std::vector<MessageRevengeInfo>& held = messageInfo().RevengeMsgs;
    // The rival's picture and name come from the held list, as the replay needs both; if the
    // message is no longer there, the replay gets picture 0 and an empty name.
    const auto rival = std::ranges::find(held, revenge.messageId, &MessageRevengeInfo::messageId);
    // A win takes its message away: the mailbox is where the last one leads back to.
    const auto left = std::ssize(held) - (revenge.fight.fightResult == 1 ? 1 : 0);
    // The result leads back by what is left. With one message held, a win gives 1 - 1 = 0 and
    // returns to "messageMain"; a loss leaves 1 and returns to "msgRevenge". `std::ssize` is
    // signed, so a win with an empty list gives -1 and not a huge number. Without fight data the
    // result counts as 0.
    const PvpReplay replay{.kind = PvpKind::Ladder,
                           .reply = revenge.fight,
                           .returnType = left > 0 ? "msgRevenge" : "messageMain",
                           .rivalPic = rival != held.end() ? rival->pic : 0,
                           .rivalName = rival != held.end() ? rival->nickName : "",
                           .result = revenge.fight.fight ? revenge.fight.fight->ret : 0};
    // `replay` is const and goes in by value, so `revenge.fight` is still whole for the second
    // test. Only a broken fight brings the revenge screen up again; when the replay fails to open
    // for another reason, nothing is shown from here.
    if (!logic<PVPCombatLogic>().fun_ShowReplay(replay) && revenge.fight.isBroken())
        rootContainer().fun_Show("msgRevenge");
}

MsgPushLogic::MsgPushLogic() {
    fun_RegNotifyCallback(NetModule::msgPush::to_client, {this, &MsgPushLogic::msgPushReceive}, Busy::No);
}

void MsgPushLogic::msgPushReceive(const NetModule::msgPush::MailPush& push) {
    // Copied because the delayed lambda runs long after the reference `push` has ended.
    const std::string tip = push.msg;
    // The member id arrives as text, so it is compared as text: member 42 matches "42" but not
    // "042". Any other push gives its tip at once.
    if (push.tag == 4 && push.val == std::to_string(userInfo().memberId))
        scheduler::performWithDelayGlobal(
            *this, [tip] { fun_Notifier(LOGIC::MENU, LOGIC_ACTION::PushTips, tip); }, kOwnTipDelay);
    else
        fun_Notifier(LOGIC::MENU, LOGIC_ACTION::PushTips, tip);
    // Not delayed with the tip, so the mail mark can change ten seconds before the player reads
    // why.
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::RefreshMenuHasMsg);
}

} // namespace qm
