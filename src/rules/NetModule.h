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

} // namespace qm::NetModule::detail

// The lists below write each name once; these make the constants from it.

/// Opens a module's list: its `name`, which also starts the wire name of each action.
#define QM_MODULE(text)                                                                                                \
    inline constexpr detail::Literal wireModule(text);                                                                 \
    inline constexpr std::string_view name = text

/// A request `key` and its reply `key_back`, as "module.key" and "module.key_back".
#define QM_REQUEST(key)                                                                                                \
    inline constexpr NetReply key##_back(name, detail::wire<wireModule, #key "_back">);                                \
    inline constexpr NetAction key(name, detail::wire<wireModule, #key>, key##_back.name)

/// A request whose name is a keyword: `key_` and `key_back`, as "module.key" and "module.key_back".
#define QM_REQUEST_KEYWORD(key)                                                                                        \
    inline constexpr NetReply key##_back(name, detail::wire<wireModule, #key "_back">);                                \
    inline constexpr NetAction key##_(name, detail::wire<wireModule, #key>, key##_back.name)

/// A request that the wire spells otherwise: `key` as `text` and `key_back` as `text` "_back".
#define QM_REQUEST_AS(key, text)                                                                                       \
    inline constexpr NetReply key##_back(name, text "_back");                                                          \
    inline constexpr NetAction key(name, text, key##_back.name)

/// What the server sends unasked, as "module.key".
#define QM_PUSH(key) inline constexpr NetReply key(name, detail::wire<wireModule, #key>)

/// A connection event: a bare word.
#define QM_EVENT(key) inline constexpr NetReply key(name, #key)

/// The server modules. Each has its `name`, the action of each request, and that of its reply (`_back`).
namespace qm::NetModule {

namespace account {
QM_MODULE("account");
QM_REQUEST(version);
QM_REQUEST(notice);
QM_REQUEST(server);
QM_REQUEST(login);
QM_REQUEST(regist);
QM_REQUEST(forget);
} // namespace account

namespace activity {
QM_MODULE("activity");
QM_REQUEST(main);
QM_REQUEST(activationCode);
QM_REQUEST(activationCodeGet);
QM_REQUEST(openServerUpgrade);
QM_REQUEST(openServerUpgradeGet);
QM_REQUEST(payFeedback);
QM_REQUEST(payFeedbackGet);
QM_REQUEST(sevenDayGift);
QM_REQUEST(sevenDayGiftGet);
} // namespace activity

namespace card {
QM_MODULE("card");
QM_REQUEST(broken);
QM_REQUEST_AS(enchant, "card.equip_enchant");
QM_REQUEST(skill);
QM_REQUEST(skill_buy);
QM_REQUEST(star_broken);
QM_PUSH(train); // Nothing asks for it.
} // namespace card

namespace chat {
QM_MODULE("chat");
QM_REQUEST(send);
QM_PUSH(receive);
QM_PUSH(company_update_inform);
} // namespace chat

namespace combat {
QM_MODULE("combat");
QM_REQUEST(fight);
QM_REQUEST(helper);
QM_REQUEST(ready);
QM_REQUEST(result);
QM_REQUEST(sweep);
} // namespace combat

namespace company {
QM_MODULE("company");
QM_REQUEST(add_player);
QM_REQUEST(add_player_list);
QM_REQUEST(contribution);
QM_REQUEST(create);
QM_REQUEST(event_list);
QM_REQUEST(get_donate);
QM_REQUEST(get_gift);
QM_REQUEST(join);
QM_REQUEST(levelup);
QM_REQUEST(list);
QM_REQUEST(logo);
QM_REQUEST(main);
QM_REQUEST(manager);
QM_REQUEST(member_info);
QM_REQUEST(member_list);
QM_REQUEST(out);
QM_REQUEST(send_companyId);
QM_REQUEST(set_announcement);
} // namespace company

namespace equipment {
QM_MODULE("equipment");
QM_REQUEST(change);
QM_REQUEST(sell);
QM_REQUEST(synthesis);
} // namespace equipment

namespace fragment {
QM_MODULE("fragment");
QM_REQUEST(arrange);
QM_REQUEST(merge);
QM_REQUEST(sell);
} // namespace fragment

namespace friend_ {
QM_MODULE("friend");
QM_REQUEST(add);
QM_REQUEST(askgifts);
QM_REQUEST_KEYWORD(delete);
QM_REQUEST(detial);
QM_REQUEST(list);
QM_REQUEST(needGifts);
QM_REQUEST(operate);
QM_REQUEST(search);
QM_REQUEST(sendgifts);
} // namespace friend_

namespace giftbox {
QM_MODULE("giftbox");
QM_REQUEST_AS(get, "giftBox.get");
QM_REQUEST(list);
QM_REQUEST(used);
} // namespace giftbox

namespace goldHand {
QM_MODULE("goldHand");
QM_REQUEST(getGold);
} // namespace goldHand

namespace home {
QM_MODULE("home");
QM_REQUEST(createrole);
QM_REQUEST(energy);
QM_REQUEST(head);
QM_REQUEST(newer);
QM_REQUEST(nickname);
QM_REQUEST(nicknameBegin);
QM_REQUEST(player);
QM_REQUEST(sign);
} // namespace home

namespace ladder {
QM_MODULE("ladder");
QM_REQUEST(detail);
QM_REQUEST(fight);
QM_REQUEST(get_reward);
QM_REQUEST(main);
QM_REQUEST(recover);
QM_REQUEST(reset);
QM_REQUEST(reset_rival);
QM_REQUEST(reward);
QM_REQUEST(save_defense);
} // namespace ladder

namespace lineup {
QM_MODULE("lineup");
QM_REQUEST(set);
} // namespace lineup

namespace log {
QM_MODULE("log");
QM_REQUEST(send);
} // namespace log

namespace login {
QM_MODULE("login");
QM_REQUEST(login);
} // namespace login

namespace loginaward {
QM_MODULE("loginaward");
QM_REQUEST(attendance);
QM_REQUEST(loginawarditem);
} // namespace loginaward

namespace lottery {
QM_MODULE("lottery");
QM_REQUEST(gold);
QM_REQUEST(main);
QM_REQUEST(money);
QM_REQUEST(soul);
} // namespace lottery

namespace message {
QM_MODULE("message");
QM_REQUEST(combat);
QM_REQUEST(combat_detail);
QM_REQUEST_KEYWORD(friend);
QM_REQUEST(friend_detail);
QM_REQUEST(help);
QM_REQUEST(main);
QM_REQUEST(playback);
QM_REQUEST(revenge);
QM_REQUEST(sys);
QM_PUSH(gifts_back);
} // namespace message

namespace msghome {
QM_MODULE("msghome");
QM_REQUEST(nickname);
} // namespace msghome

namespace msglogin {
QM_MODULE("msglogin");
QM_REQUEST(login);
QM_REQUEST(relogin);
} // namespace msglogin

namespace msgPush {
QM_MODULE("msgPush");
QM_REQUEST(push);
QM_PUSH(to_client);
} // namespace msgPush

namespace pay {
QM_MODULE("pay");
QM_REQUEST(finish);
QM_REQUEST(ready);
} // namespace pay

namespace props {
QM_MODULE("props");
QM_REQUEST(arrange);
QM_REQUEST(sell);
QM_REQUEST(usedcard);
QM_REQUEST(usedenergy);
QM_REQUEST(usedexp);
QM_REQUEST(usedshake);
} // namespace props

namespace ranking {
QM_MODULE("ranking");
QM_REQUEST(achievement);
QM_REQUEST(combat);
QM_REQUEST(detail);
QM_REQUEST(ladder);
QM_REQUEST(shake);
} // namespace ranking

namespace sea {
QM_MODULE("sea");
QM_REQUEST(adventure);
QM_REQUEST(buycommodity);
QM_REQUEST(calccard);
QM_REQUEST(helper);
QM_REQUEST(hire);
QM_REQUEST(main);
QM_REQUEST(marketlist);
QM_REQUEST(ready);
QM_REQUEST(reset);
QM_REQUEST(result);
QM_REQUEST(reward);
} // namespace sea

namespace setting {
QM_MODULE("setting");
QM_REQUEST(site);
} // namespace setting

namespace shake {
QM_MODULE("shake");
QM_REQUEST(find);
QM_REQUEST(main);
QM_REQUEST(recover);
QM_REQUEST(result_settle);
QM_REQUEST(save_team);
QM_PUSH(result_to_client);
} // namespace shake

namespace skill {
QM_MODULE("skill");
QM_REQUEST(list);
QM_REQUEST(main);
QM_PUSH(compose_back);
QM_PUSH(save_back);
QM_PUSH(tiger_back);
QM_PUSH(touch_back);
} // namespace skill

namespace store {
QM_MODULE("store");
QM_REQUEST(buycommodity);
QM_REQUEST(marketlist);
} // namespace store

/// Events of a connection: bare words that the socket client raises.
namespace sys {
QM_MODULE("sys");
QM_EVENT(connect_success);
QM_EVENT(connect_fail);
QM_EVENT(maxcount);
QM_EVENT(interval);
QM_EVENT(click_quick);
QM_EVENT(error);
QM_EVENT(time_out);
QM_EVENT(other_device_login);
} // namespace sys

namespace task {
QM_MODULE("task");
QM_REQUEST(activity);
QM_REQUEST(day);
QM_REQUEST(finish);
QM_REQUEST(mainlist);
QM_REQUEST(reset);
QM_PUSH(stutas_back);
} // namespace task

namespace teamfb {
QM_MODULE("teamfb");
QM_REQUEST(attend);
QM_REQUEST(award);
QM_REQUEST(contribution);
QM_REQUEST(invite);
QM_REQUEST(main);
QM_REQUEST(open);
} // namespace teamfb

namespace tran {
QM_MODULE("tran");
QM_REQUEST(buy);
QM_REQUEST(buylist);
QM_REQUEST(invest);
QM_REQUEST(investmentlist);
QM_REQUEST(list);
QM_REQUEST(main);
QM_REQUEST(msg);
QM_REQUEST(msgList);
QM_REQUEST(sell);
QM_REQUEST(shop);
QM_REQUEST(shop_buy);
QM_REQUEST(undo);
QM_REQUEST(undolist);
} // namespace tran

namespace typhon {
QM_MODULE("typhon");
QM_REQUEST(typhon);
QM_PUSH(money_back);
} // namespace typhon

} // namespace qm::NetModule

#undef QM_MODULE
#undef QM_REQUEST
#undef QM_REQUEST_KEYWORD
#undef QM_REQUEST_AS
#undef QM_PUSH
#undef QM_EVENT
