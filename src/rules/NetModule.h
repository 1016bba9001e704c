#pragma once

#include "rules/NetAction.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace qm::NetModule::detail {

/// A string literal that can be a template's argument.
template <std::size_t N>
struct Literal {
    char text[N]{};

    constexpr Literal(const char (&from)[N]) { std::copy_n(from, N, text); } // NOLINT(*-explicit-*)
    static constexpr std::size_t size = N - 1;
};

/// "module.key", kept for the whole run.
template <Literal Module, Literal Key>
inline constexpr auto joined = [] {
    std::array<char, Module.size + 1 + Key.size> text{};
    std::copy_n(Module.text, Module.size, text.begin());
    text[Module.size] = '.';
    std::copy_n(Key.text, Key.size, text.begin() + Module.size + 1);
    return text;
}();

template <Literal Module, Literal Key>
inline constexpr std::string_view wire{joined<Module, Key>.data(), joined<Module, Key>.size()};

/// The record that a list line names, or `void` for a line that names none.
template <class Record = void>
using RecordOr = Record;

} // namespace qm::NetModule::detail

// The lists below write each name once; these make the constants from it. The last argument of a line, when there is
// one, names the record that its reply is read into: the line declares it in the module's namespace, where its handler
// defines it, and the constant's type carries it (`NetReplyOf<Record>`), so that nothing reads the reply as another.
// A line without one is a reply that nothing reads.

/// Declares the record that a line names, if it names one.
#define QM_RECORD(...) __VA_OPT__(struct __VA_ARGS__;)
#define QM_RECORD_OF(...) detail::RecordOr<__VA_ARGS__>

/// Opens a module's list: its `name`, which also starts the wire name of each action.
#define QM_MODULE(text)                                                                                                \
    inline constexpr detail::Literal wireModule(text);                                                                 \
    inline constexpr std::string_view name = text

/// A request `key` and its reply `key_back`, as "module.key" and "module.key_back".
#define QM_REQUEST(key, ...)                                                                                           \
    QM_RECORD(__VA_ARGS__)                                                                                             \
    inline constexpr NetReplyOf<QM_RECORD_OF(__VA_ARGS__)> key##_back(name, detail::wire<wireModule, #key "_back">);   \
    inline constexpr NetActionOf<QM_RECORD_OF(__VA_ARGS__)> key(name, detail::wire<wireModule, #key>, key##_back.name)

/// A request whose name is a keyword: `key_` and `key_back`, as "module.key" and "module.key_back".
#define QM_REQUEST_KEYWORD(key, ...)                                                                                   \
    QM_RECORD(__VA_ARGS__)                                                                                             \
    inline constexpr NetReplyOf<QM_RECORD_OF(__VA_ARGS__)> key##_back(name, detail::wire<wireModule, #key "_back">);   \
    inline constexpr NetActionOf<QM_RECORD_OF(__VA_ARGS__)> key##_(name, detail::wire<wireModule, #key>,               \
                                                                   key##_back.name)

/// A request that the wire spells otherwise: `key` as `text` and `key_back` as `text` "_back".
#define QM_REQUEST_AS(key, text, ...)                                                                                  \
    QM_RECORD(__VA_ARGS__)                                                                                             \
    inline constexpr NetReplyOf<QM_RECORD_OF(__VA_ARGS__)> key##_back(name, text "_back");                             \
    inline constexpr NetActionOf<QM_RECORD_OF(__VA_ARGS__)> key(name, text, key##_back.name)

/// What the server sends unasked, as "module.key".
#define QM_PUSH(key, ...)                                                                                              \
    QM_RECORD(__VA_ARGS__)                                                                                             \
    inline constexpr NetReplyOf<QM_RECORD_OF(__VA_ARGS__)> key(name, detail::wire<wireModule, #key>)

/// A connection event: a bare word.
#define QM_EVENT(key, ...)                                                                                             \
    QM_RECORD(__VA_ARGS__)                                                                                             \
    inline constexpr NetReplyOf<QM_RECORD_OF(__VA_ARGS__)> key(name, #key)

/// The server modules. Each has its `name`, the action of each request, and that of its reply (`_back`).
namespace qm::NetModule {

namespace account {
QM_MODULE("account");
QM_REQUEST(version, VersionEntity);
QM_REQUEST(notice, NoticeBoard);
QM_REQUEST(server, ServerListReply);
QM_REQUEST(login, AccountLoginReply);
QM_REQUEST(regist);
QM_REQUEST(forget);
} // namespace account

namespace activity {
QM_MODULE("activity");
QM_REQUEST(main, ActivityListReply);
QM_REQUEST(activationCode, ActivationCodeReply);
QM_REQUEST(activationCodeGet, GetReply);
QM_REQUEST(openServerUpgrade, TaskListReply);
QM_REQUEST(openServerUpgradeGet, GetReply);
QM_REQUEST(payFeedback, TaskListReply);
QM_REQUEST(payFeedbackGet, GetReply);
QM_REQUEST(sevenDayGift, TaskListReply);
QM_REQUEST(sevenDayGiftGet, GetReply);
} // namespace activity

namespace card {
QM_MODULE("card");
QM_REQUEST(broken, CardBrokenReply);
QM_REQUEST_AS(enchant, "card.equip_enchant", CardTrainReply);
QM_REQUEST(skill, CardTrainReply);
QM_REQUEST(skill_buy, SkillBuyReply);
QM_REQUEST(star_broken, CardTrainReply);
QM_PUSH(train, TrainPush); // Nothing asks for it.
} // namespace card

namespace chat {
QM_MODULE("chat");
QM_REQUEST(send);
QM_PUSH(receive, ReceivePush);
QM_PUSH(company_update_inform, CompanyUpdateInform);
} // namespace chat

namespace combat {
QM_MODULE("combat");
QM_REQUEST(fight);
QM_REQUEST(helper, HelperReply);
QM_REQUEST(ready, ReadyReply);
QM_REQUEST(result, ResultReply);
QM_REQUEST(sweep, SweepReply);
} // namespace combat

namespace company {
QM_MODULE("company");
QM_REQUEST(add_player, CompanyAddPlayerReply);
QM_REQUEST(add_player_list, CompanyApplicantsReply);
QM_REQUEST(contribution, CompanyContributionReply);
QM_REQUEST(create, CompanyCreateReply);
QM_REQUEST(event_list, CompanyEventListReply);
QM_REQUEST(get_donate, CompanyDonateReply);
QM_REQUEST(get_gift, GiftReply);
QM_REQUEST(join, CompanyJoinReply);
QM_REQUEST(levelup, CompanyLevelupReply);
QM_REQUEST(list, CompanyListReply);
QM_REQUEST(logo);
QM_REQUEST(main, CompanyMainReply);
QM_REQUEST(manager, CompanyManagerReply);
QM_REQUEST(member_info, CompanyMemberInfoReply);
QM_REQUEST(member_list, CompanyMembersReply);
QM_REQUEST(out, CompanyOutReply);
QM_REQUEST(send_companyId, CompanyIdReply);
QM_REQUEST(set_announcement);
} // namespace company

namespace equipment {
QM_MODULE("equipment");
QM_REQUEST(change, EquipChangeReply);
QM_REQUEST(sell, SellReply);
QM_REQUEST(synthesis, SynthesisReply);
} // namespace equipment

namespace fragment {
QM_MODULE("fragment");
QM_REQUEST(arrange, ArrangeReply);
QM_REQUEST(merge, MergeReply);
QM_REQUEST(sell, SellReply);
} // namespace fragment

namespace friend_ {
QM_MODULE("friend");
QM_REQUEST(add, FriendAddReply);
QM_REQUEST(askgifts);
QM_REQUEST_KEYWORD(delete);
QM_REQUEST(detial, FriendDetailReply);
QM_REQUEST(list, ListReply);
QM_REQUEST(needGifts);
QM_REQUEST(operate, FriendOperateReply);
QM_REQUEST(search);
QM_REQUEST(sendgifts, FriendGiftReply);
} // namespace friend_

namespace giftbox {
QM_MODULE("giftbox");
QM_REQUEST_AS(get, "giftBox.get");
QM_REQUEST(list, GiftBoxListReply);
QM_REQUEST(used, UsedReply);
} // namespace giftbox

namespace goldHand {
QM_MODULE("goldHand");
QM_REQUEST(getGold, GetGoldReply);
} // namespace goldHand

namespace home {
QM_MODULE("home");
QM_REQUEST(createrole, RoleReply);
QM_REQUEST(energy, EnergyReply);
QM_REQUEST(head);
QM_REQUEST(newer);
QM_REQUEST(nickname, NicknameReply);
QM_REQUEST(nicknameBegin, NicknamesReply);
QM_REQUEST(player, PlayerReply);
QM_REQUEST(sign);
} // namespace home

namespace ladder {
QM_MODULE("ladder");
QM_REQUEST(detail, DetailReply);
QM_REQUEST(fight, FightReply);
QM_REQUEST(get_reward, RewardReply);
QM_REQUEST(main, MainReply);
QM_REQUEST(recover, RecoverReply);
QM_REQUEST(reset, ResetReply);
QM_REQUEST(reset_rival, RivalsReply);
QM_REQUEST(reward);
QM_REQUEST(save_defense);
} // namespace ladder

namespace lineup {
QM_MODULE("lineup");
QM_REQUEST(set, SetReply);
} // namespace lineup

namespace log {
QM_MODULE("log");
QM_REQUEST(send);
} // namespace log

namespace login {
QM_MODULE("login");
QM_REQUEST(login, GameLoginReply);
} // namespace login

namespace loginaward {
QM_MODULE("loginaward");
QM_REQUEST(attendance, AttendanceReply);
QM_REQUEST(loginawarditem, ItemReply);
} // namespace loginaward

namespace lottery {
QM_MODULE("lottery");
QM_REQUEST(gold, SpinReply);
QM_REQUEST(main, OfferReply);
QM_REQUEST(money, SpinReply);
QM_REQUEST(soul, SpinReply);
} // namespace lottery

namespace message {
QM_MODULE("message");
QM_REQUEST(combat, RevengeMsgList);
QM_REQUEST(combat_detail, RevengeDetailReply);
QM_REQUEST_KEYWORD(friend, FriendReply);
QM_REQUEST(friend_detail, FriendMsgDetailReply);
QM_REQUEST(help, MessageHelpReply);
QM_REQUEST(main, CountsReply);
QM_REQUEST(playback);
QM_REQUEST(revenge, RevengeReply);
QM_REQUEST(sys, SysReply);
QM_PUSH(gifts_back);
} // namespace message

namespace msghome {
QM_MODULE("msghome");
QM_REQUEST(nickname);
} // namespace msghome

namespace msglogin {
QM_MODULE("msglogin");
QM_REQUEST(login, MessageLoginReply);
QM_REQUEST(relogin, MessageLoginReply);
} // namespace msglogin

namespace msgPush {
QM_MODULE("msgPush");
QM_REQUEST(push);
QM_PUSH(to_client, MailPush);
} // namespace msgPush

namespace pay {
QM_MODULE("pay");
QM_REQUEST(finish);
QM_REQUEST(ready, PayOrder);
} // namespace pay

namespace props {
QM_MODULE("props");
QM_REQUEST(arrange, ArrangeReply);
QM_REQUEST(sell, SellReply);
QM_REQUEST(usedcard, CardsFedReply);
QM_REQUEST(usedenergy, EnergyReply);
QM_REQUEST(usedexp, ExpReply);
QM_REQUEST(usedshake, ShakeTimeReply);
} // namespace props

namespace ranking {
QM_MODULE("ranking");
QM_REQUEST(achievement);
QM_REQUEST(combat);
QM_REQUEST(detail, DetailReply);
QM_REQUEST(ladder, LadderReply);
QM_REQUEST(shake, ShakeReply);
} // namespace ranking

namespace sea {
QM_MODULE("sea");
QM_REQUEST(adventure, AdventureReply);
QM_REQUEST(buycommodity, SeaBuyReply);
QM_REQUEST(calccard, SeaCalcCardReply);
QM_REQUEST(helper, SeaHelperReply);
QM_REQUEST(hire, SeaHireReply);
QM_REQUEST(main, SeaMainReply);
QM_REQUEST(marketlist, SeaMarketReply);
QM_REQUEST(ready, SeaReadyReply);
QM_REQUEST(reset);
QM_REQUEST(result);
QM_REQUEST(reward, SeaRewardReply);
} // namespace sea

namespace setting {
QM_MODULE("setting");
QM_REQUEST(site, SiteReply);
} // namespace setting

namespace shake {
QM_MODULE("shake");
QM_REQUEST(find, FindReply);
QM_REQUEST(main, MainReply);
QM_REQUEST(recover, RecoverReply);
QM_REQUEST(result_settle);
QM_REQUEST(save_team);
QM_PUSH(result_to_client, ResultPush);
} // namespace shake

namespace skill {
QM_MODULE("skill");
QM_REQUEST(list, SkillListReply);
QM_REQUEST(main, SkillMainReply);
QM_PUSH(compose_back);
QM_PUSH(save_back);
QM_PUSH(tiger_back, TigerReply);
QM_PUSH(touch_back, TouchReply);
} // namespace skill

namespace store {
QM_MODULE("store");
QM_REQUEST(buycommodity, BuyReply);
QM_REQUEST(marketlist, MarketReply);
} // namespace store

/// Events of a connection: bare words that the socket client raises.
namespace sys {
QM_MODULE("sys");
QM_EVENT(connect_success, ConnectionEvent);
QM_EVENT(connect_fail);
QM_EVENT(maxcount);
QM_EVENT(interval);
QM_EVENT(click_quick);
QM_EVENT(error, ConnectionEvent);
QM_EVENT(time_out, ConnectionEvent);
QM_EVENT(other_device_login);
} // namespace sys

namespace task {
QM_MODULE("task");
QM_REQUEST(activity, TasksReply);
QM_REQUEST(day, TasksReply);
QM_REQUEST(finish, FinishReply);
QM_REQUEST(mainlist);
QM_REQUEST(reset, SectionResetReply);
QM_PUSH(stutas_back, StatusPush);
} // namespace task

namespace teamfb {
QM_MODULE("teamfb");
QM_REQUEST(attend, AttendReply);
QM_REQUEST(award, AwardReply);
QM_REQUEST(contribution, ContributionReply);
QM_REQUEST(invite, StandingReply);
QM_REQUEST(main, MainReply);
QM_REQUEST(open);
} // namespace teamfb

namespace tran {
QM_MODULE("tran");
QM_REQUEST(buy, TradeReply);
QM_REQUEST(buylist, OrdersReply);
QM_REQUEST(invest, InvestReply);
QM_REQUEST(investmentlist, InvestmentsReply);
QM_REQUEST(list, ListReply);
QM_REQUEST(main, MainReply);
QM_REQUEST(msg, MsgReply);
QM_REQUEST(msgList, MsgListReply);
QM_REQUEST(sell, TradeReply);
QM_REQUEST(shop, ShopReply);
QM_REQUEST(shop_buy, ShopBuyReply);
QM_REQUEST(undo, UndoReply);
QM_REQUEST(undolist, UndoListReply);
} // namespace tran

namespace typhon {
QM_MODULE("typhon");
QM_REQUEST(typhon, TyphonReply);
QM_PUSH(money_back, TyphonOffer);
} // namespace typhon

} // namespace qm::NetModule

#undef QM_MODULE
#undef QM_REQUEST
#undef QM_REQUEST_KEYWORD
#undef QM_REQUEST_AS
#undef QM_PUSH
#undef QM_EVENT
#undef QM_RECORD
#undef QM_RECORD_OF
