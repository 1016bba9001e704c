/*
 * Gives every request and reply of the protocol a compile-time constant, grouped in one namespace
 * for each module. A `NetReply` holds its module and its full text; a `NetAction` holds these and
 * also the text of the reply that answers it. The module is the key by which `NetHandleManager`
 * finds a handler, and the text tells the messages of that module apart. Short names recur from
 * module to module, so use them with their namespace. The strings are shared with the server: a
 * constant can be renamed freely, but its text can't be changed on this side alone.
 */
#pragma once

#include "managers/constants/NetAction.h"

#include <string_view>

/// The server modules. Each has its `name`, the action of each request, and that of its reply (`_back`).
namespace qm::NetModule {

namespace account {
// Each namespace declares its own `name` first, because the constants below it are built from it.
// It is the module's key and is not to be confused with the member `name` of a reply, which is the
// full text of the message.
inline constexpr std::string_view name = "account";
// A reply stands above its request throughout, since the request reads the reply's text while it
// is being initialised.
inline constexpr NetReply version_back{name, "account.version_back"};
// Taking the third value from the reply keeps the pair in step. Here the request holds "account",
// "account.version" and "account.version_back"; a change to the reply's text reaches the request
// by itself.
inline constexpr NetAction version{name, "account.version", version_back.name};
inline constexpr NetReply notice_back{name, "account.notice_back"};
inline constexpr NetAction notice{name, "account.notice", notice_back.name};
inline constexpr NetReply server_back{name, "account.server_back"};
inline constexpr NetAction server{name, "account.server", server_back.name};
// There are three logins with this constant name, in `account`, `login` and `msglogin`. Their
// texts differ only before the dot, so the module has to be part of any comparison by hand.
inline constexpr NetReply login_back{name, "account.login_back"};
inline constexpr NetAction login{name, "account.login", login_back.name};
// The short spelling is part of the message text as well as of the constant, so keep it in the
// string.
inline constexpr NetReply regist_back{name, "account.regist_back"};
inline constexpr NetAction regist{name, "account.regist", regist_back.name};
inline constexpr NetReply forget_back{name, "account.forget_back"};
inline constexpr NetAction forget{name, "account.forget", forget_back.name};
} // namespace account

namespace activity {
inline constexpr std::string_view name = "activity";
inline constexpr NetReply main_back{name, "activity.main_back"};
// `main` is an ordinary constant here because it stands in a namespace; at global scope the name
// is kept for the program's entry. Ten modules have a request of this name.
inline constexpr NetAction main{name, "activity.main", main_back.name};
// `activationCode` and `activationCodeGet` are two requests with a reply each. One text begins
// with the other, so compare whole texts: a test for the prefix "activity.activationCode" would
// accept both.
inline constexpr NetReply activationCode_back{name, "activity.activationCode_back"};
inline constexpr NetAction activationCode{name, "activity.activationCode", activationCode_back.name};
inline constexpr NetReply activationCodeGet_back{name, "activity.activationCodeGet_back"};
inline constexpr NetAction activationCodeGet{name, "activity.activationCodeGet", activationCodeGet_back.name};
// The same pairing returns for `openServerUpgrade`, `payFeedback` and `sevenDayGift`: the plain
// name and the name with `Get` are separate requests, and `Get` stands before the `_back` of the
// reply.
inline constexpr NetReply openServerUpgrade_back{name, "activity.openServerUpgrade_back"};
inline constexpr NetAction openServerUpgrade{name, "activity.openServerUpgrade", openServerUpgrade_back.name};
inline constexpr NetReply openServerUpgradeGet_back{name, "activity.openServerUpgradeGet_back"};
inline constexpr NetAction openServerUpgradeGet{name, "activity.openServerUpgradeGet", openServerUpgradeGet_back.name};
inline constexpr NetReply payFeedback_back{name, "activity.payFeedback_back"};
inline constexpr NetAction payFeedback{name, "activity.payFeedback", payFeedback_back.name};
inline constexpr NetReply payFeedbackGet_back{name, "activity.payFeedbackGet_back"};
inline constexpr NetAction payFeedbackGet{name, "activity.payFeedbackGet", payFeedbackGet_back.name};
inline constexpr NetReply sevenDayGift_back{name, "activity.sevenDayGift_back"};
inline constexpr NetAction sevenDayGift{name, "activity.sevenDayGift", sevenDayGift_back.name};
inline constexpr NetReply sevenDayGiftGet_back{name, "activity.sevenDayGiftGet_back"};
inline constexpr NetAction sevenDayGiftGet{name, "activity.sevenDayGiftGet", sevenDayGiftGet_back.name};
} // namespace activity

namespace card {
inline constexpr std::string_view name = "card";
inline constexpr NetReply broken_back{name, "card.broken_back"};
inline constexpr NetAction broken{name, "card.broken", broken_back.name};
// Here the constant is shorter than the text: `enchant` stands for "card.equip_enchant". Search
// for the text, not for the constant, when you follow this message in a log.
inline constexpr NetReply enchant_back{name, "card.equip_enchant_back"};
inline constexpr NetAction enchant{name, "card.equip_enchant", enchant_back.name};
inline constexpr NetReply skill_back{name, "card.skill_back"};
// `card::skill` is a request, while `NetModule::skill` is a module of its own. Inside this
// namespace the plain word `skill` means the request.
inline constexpr NetAction skill{name, "card.skill", skill_back.name};
// `skill_buy` is answered by its own reply, so a handler that waits for `skill_back` does not see
// the result.
inline constexpr NetReply skill_buy_back{name, "card.skill_buy_back"};
inline constexpr NetAction skill_buy{name, "card.skill_buy", skill_buy_back.name};
inline constexpr NetReply star_broken_back{name, "card.star_broken_back"};
inline constexpr NetAction star_broken{name, "card.star_broken", star_broken_back.name};
inline constexpr NetReply train_back{name, "card.train_back"};
inline constexpr NetAction train{name, "card.train", train_back.name};
} // namespace card

namespace chat {
inline constexpr std::string_view name = "chat";
inline constexpr NetReply send_back{name, "chat.send_back"};
// `chat::send` and `log::send` share the short name but go to different modules.
inline constexpr NetAction send{name, "chat.send", send_back.name};
// Sent by the server unasked.
inline constexpr NetReply receive{name, "chat.receive"};
// Despite its first word this message belongs to the module "chat", so it is the chat handler that
// receives it, not the one for "company". It has no request and does not end in `_back`.
inline constexpr NetReply company_update_inform{name, "chat.company_update_inform"};
} // namespace chat

namespace combat {
// The word `combat` also names requests in `message` and `ranking`. Only this one is a module with
// a handler of its own.
inline constexpr std::string_view name = "combat";
inline constexpr NetReply fight_back{name, "combat.fight_back"};
// `ladder` has a `fight` too, with its own reply, so the two kinds of fight are told apart by
// module.
inline constexpr NetAction fight{name, "combat.fight", fight_back.name};
inline constexpr NetReply helper_back{name, "combat.helper_back"};
// `helper`, `ready` and `result` are also requests of `sea`. A screen that serves both modules has
// to choose the namespace, since the short names give no hint of a mix-up.
inline constexpr NetAction helper{name, "combat.helper", helper_back.name};
inline constexpr NetReply ready_back{name, "combat.ready_back"};
inline constexpr NetAction ready{name, "combat.ready", ready_back.name};
inline constexpr NetReply result_back{name, "combat.result_back"};
inline constexpr NetAction result{name, "combat.result", result_back.name};
inline constexpr NetReply sweep_back{name, "combat.sweep_back"};
inline constexpr NetAction sweep{name, "combat.sweep", sweep_back.name};
} // namespace combat

namespace company {
// With eighteen requests this is the largest module.
inline constexpr std::string_view name = "company";
inline constexpr NetReply add_player_back{name, "company.add_player_back"};
inline constexpr NetAction add_player{name, "company.add_player", add_player_back.name};
// "company.add_player" is the beginning of "company.add_player_list". The replies part only after
// that, at `_back` and `_list_back`.
inline constexpr NetReply add_player_list_back{name, "company.add_player_list_back"};
inline constexpr NetAction add_player_list{name, "company.add_player_list", add_player_list_back.name};
inline constexpr NetReply contribution_back{name, "company.contribution_back"};
inline constexpr NetAction contribution{name, "company.contribution", contribution_back.name};
inline constexpr NetReply create_back{name, "company.create_back"};
inline constexpr NetAction create{name, "company.create", create_back.name};
inline constexpr NetReply event_list_back{name, "company.event_list_back"};
inline constexpr NetAction event_list{name, "company.event_list", event_list_back.name};
inline constexpr NetReply get_donate_back{name, "company.get_donate_back"};
inline constexpr NetAction get_donate{name, "company.get_donate", get_donate_back.name};
inline constexpr NetReply get_gift_back{name, "company.get_gift_back"};
inline constexpr NetAction get_gift{name, "company.get_gift", get_gift_back.name};
inline constexpr NetReply join_back{name, "company.join_back"};
inline constexpr NetAction join{name, "company.join", join_back.name};
inline constexpr NetReply levelup_back{name, "company.levelup_back"};
inline constexpr NetAction levelup{name, "company.levelup", levelup_back.name};
inline constexpr NetReply list_back{name, "company.list_back"};
// Five modules have a `list`: this one, `friend_`, `giftbox`, `skill` and `tran`.
inline constexpr NetAction list{name, "company.list", list_back.name};
inline constexpr NetReply logo_back{name, "company.logo_back"};
inline constexpr NetAction logo{name, "company.logo", logo_back.name};
inline constexpr NetReply main_back{name, "company.main_back"};
inline constexpr NetAction main{name, "company.main", main_back.name};
inline constexpr NetReply manager_back{name, "company.manager_back"};
inline constexpr NetAction manager{name, "company.manager", manager_back.name};
inline constexpr NetReply member_info_back{name, "company.member_info_back"};
// `member_info` and `member_list` are separate requests, so the reply to one does not bring the
// reply to the other.
inline constexpr NetAction member_info{name, "company.member_info", member_info_back.name};
inline constexpr NetReply member_list_back{name, "company.member_list_back"};
inline constexpr NetAction member_list{name, "company.member_list", member_list_back.name};
inline constexpr NetReply out_back{name, "company.out_back"};
inline constexpr NetAction out{name, "company.out", out_back.name};
// The text mixes underscores with a capital letter. Comparison is exact, so
// "company.send_companyid" would be another message.
inline constexpr NetReply send_companyId_back{name, "company.send_companyId_back"};
inline constexpr NetAction send_companyId{name, "company.send_companyId", send_companyId_back.name};
inline constexpr NetReply set_announcement_back{name, "company.set_announcement_back"};
inline constexpr NetAction set_announcement{name, "company.set_announcement", set_announcement_back.name};
} // namespace company

namespace equipment {
inline constexpr std::string_view name = "equipment";
inline constexpr NetReply change_back{name, "equipment.change_back"};
inline constexpr NetAction change{name, "equipment.change", change_back.name};
inline constexpr NetReply sell_back{name, "equipment.sell_back"};
// `sell` exists in four modules: `equipment`, `fragment`, `props` and `tran`. The module alone
// says which kind of request is sent.
inline constexpr NetAction sell{name, "equipment.sell", sell_back.name};
inline constexpr NetReply synthesis_back{name, "equipment.synthesis_back"};
inline constexpr NetAction synthesis{name, "equipment.synthesis", synthesis_back.name};
} // namespace equipment

namespace fragment {
inline constexpr std::string_view name = "fragment";
inline constexpr NetReply arrange_back{name, "fragment.arrange_back"};
// `props` has an `arrange` as well, with a reply of its own.
inline constexpr NetAction arrange{name, "fragment.arrange", arrange_back.name};
inline constexpr NetReply merge_back{name, "fragment.merge_back"};
inline constexpr NetAction merge{name, "fragment.merge", merge_back.name};
inline constexpr NetReply sell_back{name, "fragment.sell_back"};
inline constexpr NetAction sell{name, "fragment.sell", sell_back.name};
} // namespace fragment

namespace friend_ {
// The namespace ends in an underscore because `friend` is a keyword of C++. The module's key has
// none, so a handler must be looked up as "friend".
inline constexpr std::string_view name = "friend";
inline constexpr NetReply add_back{name, "friend.add_back"};
inline constexpr NetAction add{name, "friend.add", add_back.name};
inline constexpr NetReply askgifts_back{name, "friend.askgifts_back"};
inline constexpr NetAction askgifts{name, "friend.askgifts", askgifts_back.name};
inline constexpr NetReply delete_back{name, "friend.delete_back"};
// `delete` is a keyword too, hence the underscore in the constant but not in the text. The reply
// needs none, because `delete_back` is already an ordinary name.
inline constexpr NetAction delete_{name, "friend.delete", delete_back.name};
// The spelling "detial" is sent as it stands, in both the request and the reply. `ladder::detail`
// and `ranking::detail` are spelled differently, so don't carry one over to the other.
inline constexpr NetReply detial_back{name, "friend.detial_back"};
inline constexpr NetAction detial{name, "friend.detial", detial_back.name};
inline constexpr NetReply list_back{name, "friend.list_back"};
inline constexpr NetAction list{name, "friend.list", list_back.name};
// `needGifts` has a capital letter, while `askgifts` and `sendgifts` have none. The texts follow
// the constants in this.
inline constexpr NetReply needGifts_back{name, "friend.needGifts_back"};
inline constexpr NetAction needGifts{name, "friend.needGifts", needGifts_back.name};
inline constexpr NetReply operate_back{name, "friend.operate_back"};
inline constexpr NetAction operate{name, "friend.operate", operate_back.name};
inline constexpr NetReply search_back{name, "friend.search_back"};
inline constexpr NetAction search{name, "friend.search", search_back.name};
inline constexpr NetReply sendgifts_back{name, "friend.sendgifts_back"};
inline constexpr NetAction sendgifts{name, "friend.sendgifts", sendgifts_back.name};
} // namespace friend_

namespace giftbox {
inline constexpr std::string_view name = "giftbox";
inline constexpr NetReply list_back{name, "giftbox.list_back"};
inline constexpr NetAction list{name, "giftbox.list", list_back.name};
inline constexpr NetReply used_back{name, "giftbox.used_back"};
inline constexpr NetAction used{name, "giftbox.used", used_back.name};
} // namespace giftbox

namespace goldHand {
// The capital letter belongs to the module's key. The handlers are kept in a map of plain strings,
// where "goldhand" would find nothing and `fun_GetNetHandle` would throw.
inline constexpr std::string_view name = "goldHand";
inline constexpr NetReply getGold_back{name, "goldHand.getGold_back"};
inline constexpr NetAction getGold{name, "goldHand.getGold", getGold_back.name};
} // namespace goldHand

namespace home {
inline constexpr std::string_view name = "home";
inline constexpr NetReply createrole_back{name, "home.createrole_back"};
inline constexpr NetAction createrole{name, "home.createrole", createrole_back.name};
inline constexpr NetReply energy_back{name, "home.energy_back"};
inline constexpr NetAction energy{name, "home.energy", energy_back.name};
inline constexpr NetReply head_back{name, "home.head_back"};
inline constexpr NetAction head{name, "home.head", head_back.name};
inline constexpr NetReply newer_back{name, "home.newer_back"};
inline constexpr NetAction newer{name, "home.newer", newer_back.name};
inline constexpr NetReply nickname_back{name, "home.nickname_back"};
// `msghome` has a `nickname` as well. They are two requests to two modules, and a reply to one
// says nothing about the other.
inline constexpr NetAction nickname{name, "home.nickname", nickname_back.name};
// "home.nicknameBegin" starts with the whole text of "home.nickname", so the two can't be told
// apart by a prefix.
inline constexpr NetReply nicknameBegin_back{name, "home.nicknameBegin_back"};
inline constexpr NetAction nicknameBegin{name, "home.nicknameBegin", nicknameBegin_back.name};
inline constexpr NetReply player_back{name, "home.player_back"};
// In this namespace `player` is a request, while elsewhere in `qm` the call `player()` gives the
// player's records. Writing `home::player` in full avoids a clash between them.
inline constexpr NetAction player{name, "home.player", player_back.name};
inline constexpr NetReply sign_back{name, "home.sign_back"};
inline constexpr NetAction sign{name, "home.sign", sign_back.name};
} // namespace home

namespace ladder {
// `ranking::ladder` is a request with the same name as this module, and its reply goes to the
// handler of "ranking".
inline constexpr std::string_view name = "ladder";
inline constexpr NetReply detail_back{name, "ladder.detail_back"};
inline constexpr NetAction detail{name, "ladder.detail", detail_back.name};
inline constexpr NetReply fight_back{name, "ladder.fight_back"};
inline constexpr NetAction fight{name, "ladder.fight", fight_back.name};
// `get_reward` and `reward` are two requests. Their replies, `get_reward_back` and `reward_back`,
// differ only by the first word.
inline constexpr NetReply get_reward_back{name, "ladder.get_reward_back"};
inline constexpr NetAction get_reward{name, "ladder.get_reward", get_reward_back.name};
inline constexpr NetReply main_back{name, "ladder.main_back"};
inline constexpr NetAction main{name, "ladder.main", main_back.name};
// `shake` has a `recover` of its own.
inline constexpr NetReply recover_back{name, "ladder.recover_back"};
inline constexpr NetAction recover{name, "ladder.recover", recover_back.name};
inline constexpr NetReply reset_back{name, "ladder.reset_back"};
inline constexpr NetAction reset{name, "ladder.reset", reset_back.name};
// `reset_rival` is no variant of `reset` that shares its reply: each request names its own.
inline constexpr NetReply reset_rival_back{name, "ladder.reset_rival_back"};
inline constexpr NetAction reset_rival{name, "ladder.reset_rival", reset_rival_back.name};
inline constexpr NetReply reward_back{name, "ladder.reward_back"};
inline constexpr NetAction reward{name, "ladder.reward", reward_back.name};
inline constexpr NetReply save_defense_back{name, "ladder.save_defense_back"};
inline constexpr NetAction save_defense{name, "ladder.save_defense", save_defense_back.name};
} // namespace ladder

namespace lineup {
inline constexpr std::string_view name = "lineup";
inline constexpr NetReply set_back{name, "lineup.set_back"};
// The only request of this module. Its name does not disturb `std::set`, which lives in another
// namespace.
inline constexpr NetAction set{name, "lineup.set", set_back.name};
} // namespace lineup

namespace log {
// Within `NetModule` the plain word `log` means this namespace, so the mathematical function would
// have to be called as `std::log` there.
inline constexpr std::string_view name = "log";
inline constexpr NetReply send_back{name, "log.send_back"};
inline constexpr NetAction send{name, "log.send", send_back.name};
} // namespace log

namespace login {
// The module and its single request have the same name, so the request is written `login::login`.
inline constexpr std::string_view name = "login";
inline constexpr NetReply login_back{name, "login.login_back"};
inline constexpr NetAction login{name, "login.login", login_back.name};
} // namespace login

namespace loginaward {
// This key begins with the whole of "login", which is a module too. Modules must therefore be
// compared as whole strings.
inline constexpr std::string_view name = "loginaward";
inline constexpr NetReply attendance_back{name, "loginaward.attendance_back"};
inline constexpr NetAction attendance{name, "loginaward.attendance", attendance_back.name};
// The module's name is repeated after the dot. What counts as the module is the part before it,
// "loginaward".
inline constexpr NetReply loginawarditem_back{name, "loginaward.loginawarditem_back"};
inline constexpr NetAction loginawarditem{name, "loginaward.loginawarditem", loginawarditem_back.name};
} // namespace loginaward

namespace lottery {
inline constexpr std::string_view name = "lottery";
// `gold`, `money` and `soul` are separate requests rather than one request with a kind, so each
// needs its own reply handled.
inline constexpr NetReply gold_back{name, "lottery.gold_back"};
inline constexpr NetAction gold{name, "lottery.gold", gold_back.name};
inline constexpr NetReply main_back{name, "lottery.main_back"};
inline constexpr NetAction main{name, "lottery.main", main_back.name};
// `typhon` also has a `money_back`, but that one arrives without a request, while this one answers
// `money`.
inline constexpr NetReply money_back{name, "lottery.money_back"};
inline constexpr NetAction money{name, "lottery.money", money_back.name};
inline constexpr NetReply soul_back{name, "lottery.soul_back"};
inline constexpr NetAction soul{name, "lottery.soul", soul_back.name};
} // namespace lottery

namespace message {
// The requests `combat`, `friend_` and `sys` of this module have the names of other modules.
// Inside this namespace the short word means the request.
inline constexpr std::string_view name = "message";
inline constexpr NetReply combat_back{name, "message.combat_back"};
inline constexpr NetAction combat{name, "message.combat", combat_back.name};
// "message.combat" is the beginning of "message.combat_detail", and `friend_` and `friend_detail`
// are related in the same way. The overview and the detail are answered separately.
inline constexpr NetReply combat_detail_back{name, "message.combat_detail_back"};
inline constexpr NetAction combat_detail{name, "message.combat_detail", combat_detail_back.name};
inline constexpr NetReply friend_back{name, "message.friend_back"};
// As with the module `friend_`, the underscore only avoids the keyword: the text is
// "message.friend", and the reply is plain `friend_back`.
inline constexpr NetAction friend_{name, "message.friend", friend_back.name};
inline constexpr NetReply friend_detail_back{name, "message.friend_detail_back"};
inline constexpr NetAction friend_detail{name, "message.friend_detail", friend_detail_back.name};
inline constexpr NetReply help_back{name, "message.help_back"};
inline constexpr NetAction help{name, "message.help", help_back.name};
inline constexpr NetReply main_back{name, "message.main_back"};
inline constexpr NetAction main{name, "message.main", main_back.name};
inline constexpr NetReply playback_back{name, "message.playback_back"};
inline constexpr NetAction playback{name, "message.playback", playback_back.name};
inline constexpr NetReply revenge_back{name, "message.revenge_back"};
inline constexpr NetAction revenge{name, "message.revenge", revenge_back.name};
inline constexpr NetReply sys_back{name, "message.sys_back"};
// A request to the module "message". It has nothing in common with the namespace `sys` further
// down, which holds events of the connection.
inline constexpr NetAction sys{name, "message.sys", sys_back.name};
// Sent by the server unasked.
inline constexpr NetReply gifts_back{name, "message.gifts_back"};
} // namespace message

namespace msghome {
// A module of its own with a single request. Its key begins like neither "home" nor "message", so
// it needs its own handler.
inline constexpr std::string_view name = "msghome";
inline constexpr NetReply nickname_back{name, "msghome.nickname_back"};
inline constexpr NetAction nickname{name, "msghome.nickname", nickname_back.name};
} // namespace msghome

namespace msglogin {
inline constexpr std::string_view name = "msglogin";
inline constexpr NetReply login_back{name, "msglogin.login_back"};
inline constexpr NetAction login{name, "msglogin.login", login_back.name};
// A repeated login has its own request and reply, so code that reacts to `login_back` does not run
// again for `relogin_back`.
inline constexpr NetReply relogin_back{name, "msglogin.relogin_back"};
inline constexpr NetAction relogin{name, "msglogin.relogin", relogin_back.name};
} // namespace msglogin

namespace msgPush {
inline constexpr std::string_view name = "msgPush";
// The module mixes both directions: `push` is a request with an answer, while `to_client` below
// comes on its own. One handler receives both.
inline constexpr NetReply push_back{name, "msgPush.push_back"};
inline constexpr NetAction push{name, "msgPush.push", push_back.name};
// Sent by the server unasked.
inline constexpr NetReply to_client{name, "msgPush.to_client"};
} // namespace msgPush

namespace pay {
// `ready` and `finish` are names that other modules use as well: `ready` in `combat` and `sea`,
// `finish` in `task`.
inline constexpr std::string_view name = "pay";
inline constexpr NetReply finish_back{name, "pay.finish_back"};
inline constexpr NetAction finish{name, "pay.finish", finish_back.name};
inline constexpr NetReply ready_back{name, "pay.ready_back"};
inline constexpr NetAction ready{name, "pay.ready", ready_back.name};
} // namespace pay

namespace props {
inline constexpr std::string_view name = "props";
inline constexpr NetReply arrange_back{name, "props.arrange_back"};
inline constexpr NetAction arrange{name, "props.arrange", arrange_back.name};
inline constexpr NetReply sell_back{name, "props.sell_back"};
inline constexpr NetAction sell{name, "props.sell", sell_back.name};
// The four requests that begin with `used` are told apart by their names, and each has its own
// reply. Another kind would need a new pair of constants here.
inline constexpr NetReply usedcard_back{name, "props.usedcard_back"};
inline constexpr NetAction usedcard{name, "props.usedcard", usedcard_back.name};
inline constexpr NetReply usedenergy_back{name, "props.usedenergy_back"};
inline constexpr NetAction usedenergy{name, "props.usedenergy", usedenergy_back.name};
inline constexpr NetReply usedexp_back{name, "props.usedexp_back"};
inline constexpr NetAction usedexp{name, "props.usedexp", usedexp_back.name};
inline constexpr NetReply usedshake_back{name, "props.usedshake_back"};
inline constexpr NetAction usedshake{name, "props.usedshake", usedshake_back.name};
} // namespace props

namespace ranking {
// `combat`, `ladder` and `shake` are requests here and modules elsewhere. For example,
// `ranking::shake` is sent to "ranking", and `NetModule::shake` is the namespace of another
// module.
inline constexpr std::string_view name = "ranking";
inline constexpr NetReply achievement_back{name, "ranking.achievement_back"};
inline constexpr NetAction achievement{name, "ranking.achievement", achievement_back.name};
inline constexpr NetReply combat_back{name, "ranking.combat_back"};
inline constexpr NetAction combat{name, "ranking.combat", combat_back.name};
inline constexpr NetReply detail_back{name, "ranking.detail_back"};
inline constexpr NetAction detail{name, "ranking.detail", detail_back.name};
inline constexpr NetReply ladder_back{name, "ranking.ladder_back"};
inline constexpr NetAction ladder{name, "ranking.ladder", ladder_back.name};
inline constexpr NetReply shake_back{name, "ranking.shake_back"};
inline constexpr NetAction shake{name, "ranking.shake", shake_back.name};
} // namespace ranking

namespace sea {
inline constexpr std::string_view name = "sea";
inline constexpr NetReply adventure_back{name, "sea.adventure_back"};
inline constexpr NetAction adventure{name, "sea.adventure", adventure_back.name};
// `store` has the same two names, `buycommodity` and `marketlist`. The purchase must go to the
// module that supplied the list, so take both constants from one namespace.
inline constexpr NetReply buycommodity_back{name, "sea.buycommodity_back"};
inline constexpr NetAction buycommodity{name, "sea.buycommodity", buycommodity_back.name};
inline constexpr NetReply calccard_back{name, "sea.calccard_back"};
inline constexpr NetAction calccard{name, "sea.calccard", calccard_back.name};
inline constexpr NetReply helper_back{name, "sea.helper_back"};
inline constexpr NetAction helper{name, "sea.helper", helper_back.name};
inline constexpr NetReply hire_back{name, "sea.hire_back"};
inline constexpr NetAction hire{name, "sea.hire", hire_back.name};
inline constexpr NetReply main_back{name, "sea.main_back"};
inline constexpr NetAction main{name, "sea.main", main_back.name};
inline constexpr NetReply marketlist_back{name, "sea.marketlist_back"};
inline constexpr NetAction marketlist{name, "sea.marketlist", marketlist_back.name};
inline constexpr NetReply ready_back{name, "sea.ready_back"};
inline constexpr NetAction ready{name, "sea.ready", ready_back.name};
// `ladder` and `task` also have a `reset`. Each of the three names a reply in its own module.
inline constexpr NetReply reset_back{name, "sea.reset_back"};
inline constexpr NetAction reset{name, "sea.reset", reset_back.name};
inline constexpr NetReply result_back{name, "sea.result_back"};
inline constexpr NetAction result{name, "sea.result", result_back.name};
inline constexpr NetReply reward_back{name, "sea.reward_back"};
inline constexpr NetAction reward{name, "sea.reward", reward_back.name};
} // namespace sea

namespace setting {
// This module has one request, `site`.
inline constexpr std::string_view name = "setting";
inline constexpr NetReply site_back{name, "setting.site_back"};
inline constexpr NetAction site{name, "setting.site", site_back.name};
} // namespace setting

namespace shake {
inline constexpr std::string_view name = "shake";
inline constexpr NetReply find_back{name, "shake.find_back"};
inline constexpr NetAction find{name, "shake.find", find_back.name};
inline constexpr NetReply main_back{name, "shake.main_back"};
inline constexpr NetAction main{name, "shake.main", main_back.name};
inline constexpr NetReply recover_back{name, "shake.recover_back"};
inline constexpr NetAction recover{name, "shake.recover", recover_back.name};
// `result_settle_back` answers a request, whereas `result_to_client` below arrives unasked. Code
// that waits for an answer must listen for the first.
inline constexpr NetReply result_settle_back{name, "shake.result_settle_back"};
inline constexpr NetAction result_settle{name, "shake.result_settle", result_settle_back.name};
inline constexpr NetReply save_team_back{name, "shake.save_team_back"};
inline constexpr NetAction save_team{name, "shake.save_team", save_team_back.name};
// Sent by the server unasked.
inline constexpr NetReply result_to_client{name, "shake.result_to_client"};
} // namespace shake

namespace skill {
// Only `list` and `main` are asked for here; four further replies come without a request.
inline constexpr std::string_view name = "skill";
inline constexpr NetReply list_back{name, "skill.list_back"};
inline constexpr NetAction list{name, "skill.list", list_back.name};
inline constexpr NetReply main_back{name, "skill.main_back"};
inline constexpr NetAction main{name, "skill.main", main_back.name};
// Sent by the server unasked.
inline constexpr NetReply compose_back{name, "skill.compose_back"};
// These end in `_back` like the answers, yet no `NetAction` names them. The suffix alone is
// therefore no proof that a request went before.
inline constexpr NetReply save_back{name, "skill.save_back"};
inline constexpr NetReply tiger_back{name, "skill.tiger_back"};
inline constexpr NetReply touch_back{name, "skill.touch_back"};
} // namespace skill

namespace store {
// Both requests of this module have namesakes in `sea`.
inline constexpr std::string_view name = "store";
inline constexpr NetReply buycommodity_back{name, "store.buycommodity_back"};
inline constexpr NetAction buycommodity{name, "store.buycommodity", buycommodity_back.name};
inline constexpr NetReply marketlist_back{name, "store.marketlist_back"};
inline constexpr NetAction marketlist{name, "store.marketlist", marketlist_back.name};
} // namespace store

/// Events of a connection: bare words that the socket client raises.
namespace sys {
// The texts below have no "sys." in front, so the module can't be found by cutting a text at its
// dot. It is stored beside the text, as in every other reply, and the same lookup works.
inline constexpr std::string_view name = "sys";
// A connection ends in this event or in `connect_fail`. Neither has a request, and so no constant
// here is a `NetAction`.
inline constexpr NetReply connect_success{name, "connect_success"};
inline constexpr NetReply connect_fail{name, "connect_fail"};
inline constexpr NetReply maxcount{name, "maxcount"};
inline constexpr NetReply interval{name, "interval"};
inline constexpr NetReply click_quick{name, "click_quick"};
inline constexpr NetReply error{name, "error"};
inline constexpr NetReply time_out{name, "time_out"};
inline constexpr NetReply other_device_login{name, "other_device_login"};
} // namespace sys

namespace task {
inline constexpr std::string_view name = "task";
inline constexpr NetReply activity_back{name, "task.activity_back"};
// `task::activity` is a request, and `NetModule::activity` is a module with other messages.
inline constexpr NetAction activity{name, "task.activity", activity_back.name};
inline constexpr NetReply day_back{name, "task.day_back"};
inline constexpr NetAction day{name, "task.day", day_back.name};
inline constexpr NetReply finish_back{name, "task.finish_back"};
inline constexpr NetAction finish{name, "task.finish", finish_back.name};
// The text is "task.mainlist", in one word; other modules have `main` and `list` as two separate
// requests.
inline constexpr NetReply mainlist_back{name, "task.mainlist_back"};
inline constexpr NetAction mainlist{name, "task.mainlist", mainlist_back.name};
inline constexpr NetReply reset_back{name, "task.reset_back"};
inline constexpr NetAction reset{name, "task.reset", reset_back.name};
// Sent by the server unasked.
inline constexpr NetReply stutas_back{name, "task.stutas_back"};
} // namespace task

namespace teamfb {
inline constexpr std::string_view name = "teamfb";
inline constexpr NetReply attend_back{name, "teamfb.attend_back"};
inline constexpr NetAction attend{name, "teamfb.attend", attend_back.name};
inline constexpr NetReply award_back{name, "teamfb.award_back"};
inline constexpr NetAction award{name, "teamfb.award", award_back.name};
// `company` has a `contribution` too, so the namespace decides which module is asked.
inline constexpr NetReply contribution_back{name, "teamfb.contribution_back"};
inline constexpr NetAction contribution{name, "teamfb.contribution", contribution_back.name};
inline constexpr NetReply invite_back{name, "teamfb.invite_back"};
inline constexpr NetAction invite{name, "teamfb.invite", invite_back.name};
inline constexpr NetReply main_back{name, "teamfb.main_back"};
inline constexpr NetAction main{name, "teamfb.main", main_back.name};
inline constexpr NetReply open_back{name, "teamfb.open_back"};
inline constexpr NetAction open{name, "teamfb.open", open_back.name};
} // namespace teamfb

namespace tran {
inline constexpr std::string_view name = "tran";
inline constexpr NetReply buy_back{name, "tran.buy_back"};
inline constexpr NetAction buy{name, "tran.buy", buy_back.name};
// Several names here come in pairs, one the beginning of the other: `buy` and `buylist`, `undo`
// and `undolist`, `shop` and `shop_buy`. Every one of them has its own reply.
inline constexpr NetReply buylist_back{name, "tran.buylist_back"};
inline constexpr NetAction buylist{name, "tran.buylist", buylist_back.name};
inline constexpr NetReply invest_back{name, "tran.invest_back"};
inline constexpr NetAction invest{name, "tran.invest", invest_back.name};
// The longer name is not built from `invest` by adding `list`; the text is "tran.investmentlist".
inline constexpr NetReply investmentlist_back{name, "tran.investmentlist_back"};
inline constexpr NetAction investmentlist{name, "tran.investmentlist", investmentlist_back.name};
inline constexpr NetReply list_back{name, "tran.list_back"};
inline constexpr NetAction list{name, "tran.list", list_back.name};
inline constexpr NetReply main_back{name, "tran.main_back"};
inline constexpr NetAction main{name, "tran.main", main_back.name};
inline constexpr NetReply msg_back{name, "tran.msg_back"};
inline constexpr NetAction msg{name, "tran.msg", msg_back.name};
// The capital in `msgList` is part of the text, unlike the small letter in `buylist` and
// `undolist`.
inline constexpr NetReply msgList_back{name, "tran.msgList_back"};
inline constexpr NetAction msgList{name, "tran.msgList", msgList_back.name};
inline constexpr NetReply sell_back{name, "tran.sell_back"};
inline constexpr NetAction sell{name, "tran.sell", sell_back.name};
inline constexpr NetReply shop_back{name, "tran.shop_back"};
inline constexpr NetAction shop{name, "tran.shop", shop_back.name};
inline constexpr NetReply shop_buy_back{name, "tran.shop_buy_back"};
inline constexpr NetAction shop_buy{name, "tran.shop_buy", shop_buy_back.name};
inline constexpr NetReply undo_back{name, "tran.undo_back"};
inline constexpr NetAction undo{name, "tran.undo", undo_back.name};
inline constexpr NetReply undolist_back{name, "tran.undolist_back"};
inline constexpr NetAction undolist{name, "tran.undolist", undolist_back.name};
} // namespace tran

namespace typhon {
inline constexpr std::string_view name = "typhon";
// Module, request and text all repeat one word: `typhon::typhon` sends "typhon.typhon", and its
// reply is "typhon.typhon_back".
inline constexpr NetReply typhon_back{name, "typhon.typhon_back"};
inline constexpr NetAction typhon{name, "typhon.typhon", typhon_back.name};
// Sent by the server unasked.
inline constexpr NetReply money_back{name, "typhon.money_back"};
} // namespace typhon

} // namespace qm::NetModule
