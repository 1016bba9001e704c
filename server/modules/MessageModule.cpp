#include "server/core/Modules.h"
#include "server/ledger/Friends.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Post.h"
#include "server/ledger/Roster.h"
#include "util/LocalTime.h"

#include <algorithm>
#include <ranges>

namespace qm::server {
namespace {

/// What the player has seen of each kind of message: the newest id when he last fetched its list.
struct MailSeen {
    int friendGift = 0;
    int revenge = 0;
    int letter = 0;

    static constexpr auto kind = "mailSeen";
    void fields(auto& field) { field("friendGift", friendGift)("revenge", revenge)("letter", letter); }
};

/// The gifts that the player may still give back today.
struct GiftsBack {
    int today = 0;

    static constexpr auto kind = "giftsBack";
    void fields(auto& field) { field("today", today); }
    void newDay() { today = 0; }
};

std::string timeText(std::int64_t seconds) {
    const LocalTime time(seconds);
    return time.getDateStr() + " " + time.getTimeStr();
}

template <class T>
int newerThan(const std::vector<T>& items, int seen, auto id) {
    return static_cast<int>(std::ranges::count_if(items, [&](const T& item) { return id(item) > seen; }));
}

template <class T>
int newestOf(const std::vector<T>& items, auto id) {
    int newest = 0;
    for (const T& item : items)
        newest = std::max(newest, id(item));
    return newest;
}

const auto giftId = [](const FriendGift& gift) { return gift.id; };
const auto letterId = [](const Letter& letter) { return letter.id; };
const auto revengeId = [](const Revenge& revenge) { return revenge.id; };

Value counts(Player player) {
    const MailSeen& seen = player.state<MailSeen>();
    const auto& gifts = player.state<FriendGifts>().gifts;
    const auto& letters = player.state<Mailbox>().letters;
    const auto& revenges = player.state<LadderStanding>().revenges;
    return {{"friendMsgNew", newerThan(gifts, seen.friendGift, giftId)},
            {"revengeMsgNew", newerThan(revenges, seen.revenge, revengeId)},
            {"systemMsgNew", newerThan(letters, seen.letter, letterId)},
            {"friendMsg", std::ssize(gifts)},
            {"combatMsg", std::ssize(revenges)},
            {"sysMsg", std::ssize(letters)}};
}

bool hasNew(Player player) {
    const Value all = counts(player);
    return all["friendMsgNew"].toInt() + all["revengeMsgNew"].toInt() + all["systemMsgNew"].toInt() > 0;
}

Value main(Request& request) {
    return counts(request.player());
}

/// [text, status, time, kind], the newest first.
Value sys(Request& request) {
    const Player player = request.player();
    const auto& letters = player.state<Mailbox>().letters;
    Value rows = Value::array();
    for (const Letter& letter : letters | std::views::reverse)
        rows.push(Value::row(letter.title + "：" + letter.body, letter.read ? 1 : 0, timeText(letter.sentAt), 1));
    player.state<MailSeen>().letter = newestOf(letters, letterId);
    return {{"messages", rows}};
}

/// [message id, "cardType,pic", name, level, last seen, prop, time, kind]
Value giftRow(Request& request, const FriendGift& gift) {
    const Player sender(request, gift.from);
    const Account& account = sender.account();
    return Value::row(gift.id, account.picTag, account.nickname, account.level, lastSeenOf(sender), gift.propsId,
                      timeText(gift.sentAt), 1);
}

/// [message id, company, signature, vip level, card, card level, card exp, equipment, skills, star, wish]
Value senderRow(Request& request, const FriendGift& gift) {
    const Value detail = friendDetailOf(Player(request, gift.from));
    return Value::row(gift.id, detail["companyName"], detail["signature"], detail["vipLevel"], detail["cardId"],
                      detail["cardLevel"], detail["cardExp"], detail["equip"], detail["skill"], detail["star"],
                      detail["needGiftId"]);
}

Value friendGifts(Request& request) {
    const Player player = request.player();
    const auto& gifts = player.state<FriendGifts>().gifts;
    Value rows = Value::array();
    Value senders = Value::array();
    for (const FriendGift& gift : gifts | std::views::reverse) {
        rows.push(giftRow(request, gift));
        if (senders.size() == 0)
            senders.push(senderRow(request, gift));
    }
    player.state<MailSeen>().friendGift = newestOf(gifts, giftId);
    return {{"messages", rows},
            {"friendPlayer", senders},
            {"helperMaxNum", request.settings("friend")["giftsBackPerDay"]},
            {"helperNum", player.state<GiftsBack>().today}};
}

const FriendGift& ownGift(Player player, int id) {
    return listed(player.state<FriendGifts>().gifts, id, &FriendGift::id, "这条消息已经不在了");
}

Value friendDetail(Request& request) {
    return {{"friendPlayer", Value::row(senderRow(request, ownGift(request.player(), request.integer("messageId"))))}};
}

/// Collects the gift and, when asked and still allowed today, gives the sender his own wish back.
Value help(Request& request) {
    const Player player = request.player();
    const std::vector<int> ids = request.integers("messageIds", 1);
    const bool giveBack = request.integer("helpeto", 0, 1) == 1;
    require(!ids.empty());
    Reward collected;
    int given = 0;
    auto& gifts = player.state<FriendGifts>().gifts;
    for (const int id : ids) {
        const FriendGift gift = ownGift(player, id);
        std::erase_if(gifts, [&](const FriendGift& held) { return held.id == id; });
        ++collected.props[gift.propsId];
        GiftsBack& back = player.state<GiftsBack>();
        const std::optional<Player> sender = findPlayer(player, gift.from);
        if (!giveBack || !sender || back.today >= request.settings("friend")["giftsBackPerDay"].toInt())
            continue;
        ++back.today;
        ++given;
        fileFriendGift(player, *sender, wishOf(*sender));
    }
    // What the toast of a gift given back promises.
    player.account().energy += given * request.settings("friend")["giverEnergy"].toInt();
    const Receipt receipt = player.grant(collected);
    return Value{{"ret", given > 0 ? 1 : 0}}.merge(player.totals(receipt)).merge(player.energyFields());
}

void addHasMsg(Request& request, Value& reply) {
    reply.set("hasMsg", hasNew(request.player()) ? 1 : 0);
}

} // namespace

void addMessageModule(Modules& modules) {
    namespace message = NetModule::message;
    modules.on(message::main, main);
    modules.on(message::sys, sys);
    modules.on(message::friend_, friendGifts);
    modules.on(message::friend_detail, friendDetail);
    modules.on(message::help, help);
    modules.extend(NetModule::home::player, addHasMsg);
}

} // namespace qm::server
