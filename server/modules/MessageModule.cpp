/*
 * Serves the player's three kinds of message: gifts from friends, revenges on rivals, and letters.
 * Each list handler builds its rows from the kept list and then sets that kind's mark in MailSeen
 * to the newest id, so the counts of new messages, worked out afresh from those marks, drop to
 * zero after a fetch. Collecting a gift in help or winning a fight in revenge removes the entry,
 * and a later request with the same id is refused. The module also adds a flag for new messages to
 * the reply of home::player.
 */
#include "server/core/Modules.h"
#include "server/ledger/Company.h"
#include "server/ledger/Duel.h"
#include "server/ledger/Friends.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Post.h"
#include "server/ledger/Roster.h"
#include "util/LocalTime.h"

#include <algorithm>
#include <climits>
#include <ranges>

namespace qm::server {
namespace {

/// What the player has seen of each kind of message: the newest id when he last fetched its list.
struct MailSeen {
    // An entry is new while its id is above the mark, so the marks depend on later messages having
    // larger ids. A mark of 0 makes every entry with a positive id new.
    int friendGift = 0;
    int revenge = 0;
    int letter = 0;

    static constexpr auto kind = "mailSeen";
    void fields(auto& field) { field("friendGift", friendGift)("revenge", revenge)("letter", letter); }
};

/// The gifts that the player may still give back today.
struct GiftsBack {
    // Counts upwards: help adds one for each gift given back and stops at the giftsBackPerDay
    // setting. With a setting of 5, a value of 4 still allows one more and 5 allows none.
    int today = 0;

    static constexpr auto kind = "giftsBack";
    void fields(auto& field) { field("today", today); }
    // Back at zero, the whole daily allowance is open again.
    void newDay() { today = 0; }
};

std::string timeText(std::int64_t seconds) {
    const LocalTime time(seconds);
    return time.getDateStr() + " " + time.getTimeStr();
}

// The comparison is strict, so the entry that set the mark is not counted again: ids 3, 5 and 9
// with a mark of 5 give 1. The id callable lets the same code count objects and pointers.
template <class T>
int newerThan(const std::vector<T>& items, int seen, auto id) {
    return static_cast<int>(std::ranges::count_if(items, [&](const T& item) { return id(item) > seen; }));
}

// Looks at every entry, so it needs no order in the list. An empty list gives 0.
template <class T>
int newestOf(const std::vector<T>& items, auto id) {
    int newest = 0;
    for (const T& item : items)
        newest = std::max(newest, id(item));
    return newest;
}

const auto giftId = [](const FriendGift& gift) { return gift.id; };
const auto letterId = [](const Letter& letter) { return letter.id; };
const auto revengeId = [](const Revenge* revenge) { return revenge->id; };

// The first three values count entries above the marks, the last three whole lists. Three letters
// with ids 4, 6 and 7 and a mark of 6 give systemMsgNew 1 and sysMsg 3.
Value counts(Player player) {
    const MailSeen& seen = player.state<MailSeen>();
    const auto& gifts = player.state<FriendGifts>().gifts;
    const auto& letters = player.state<Mailbox>().letters;
    const std::vector<const Revenge*> revenges = revengesOf(player);
    return {{"friendMsgNew", newerThan(gifts, seen.friendGift, giftId)},
            {"revengeMsgNew", newerThan(revenges, seen.revenge, revengeId)},
            {"systemMsgNew", newerThan(letters, seen.letter, letterId)},
            {"friendMsg", std::ssize(gifts)},
            {"combatMsg", std::ssize(revenges)},
            {"sysMsg", std::ssize(letters)}};
}

// Adds up just the counts of new entries; old messages that are still held do not raise the flag.
bool hasNew(Player player) {
    const Value all = counts(player);
    return all["friendMsgNew"].toInt() + all["revengeMsgNew"].toInt() + all["systemMsgNew"].toInt() > 0;
}

// Leaves the marks alone, so asking for the counts does not make a message old.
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
    // Name, level and picture come from the sender's account as it is now; the gift itself
    // supplies the sender, the prop and the time.
    const Account& account = sender.account();
    return Value::row(gift.id, account.picTag, account.nickname, account.level, lastSeenOf(sender), gift.propsId,
                      timeText(gift.sentAt), 1);
}

/// [message id, company, signature, vip level, card, card level, card exp, equipment, skills, star, wish]
Value senderRow(Request& request, const FriendGift& gift) {
    // The detail has named fields but the row is positional, so the order of the columns below is
    // what gives them their meaning.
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
        // The loop runs from the newest gift, so this adds the sender of that one alone. The
        // details of the others are fetched one at a time through friendDetail.
        if (senders.size() == 0)
            senders.push(senderRow(request, gift));
    }
    player.state<MailSeen>().friendGift = newestOf(gifts, giftId);
    return {{"messages", rows},
            {"friendPlayer", senders},
            {"helperMaxNum", request.settings("friend")["giftsBackPerDay"]},
            {"helperNum", player.state<GiftsBack>().today}};
}

// Searches this player's gifts alone, so another player's message id finds nothing. The result
// refers into the kept list and must not be used after that list changes.
const FriendGift& ownGift(Player player, int id) {
    return listed(player.state<FriendGifts>().gifts, id, &FriendGift::id, "这条消息已经不在了");
}

Value friendDetail(Request& request) {
    // The outer row makes a list of one sender, the same shape that friendGifts sends under this
    // key.
    return {{"friendPlayer", Value::row(senderRow(request, ownGift(request.player(), request.number("messageId"))))}};
}

/// Collects the gift and, when asked and still allowed today, gives the sender his own wish back.
Value help(Request& request) {
    const Player player = request.player();
    const int id = request.number("messageIds", 1);
    const bool giveBack = request.number("helpeto", 0, 1) == 1;
    auto& gifts = player.state<FriendGifts>().gifts;
    // A copy, not a reference: the erase below removes the kept entry, while its prop and sender
    // are still needed afterwards.
    const FriendGift gift = ownGift(player, id);
    std::erase_if(gifts, [&](const FriendGift& held) { return held.id == id; });
    Reward collected;
    ++collected.props[gift.propsId];
    GiftsBack& back = player.state<GiftsBack>();
    const std::optional<Player> sender = findPlayer(player, gift.from);
    // If one of these conditions fails, the request still succeeds and the gift is collected;
    // giving back is just left out. That covers a sender who can no longer be found.
    const bool given = giveBack && sender && back.today < request.settings("friend")["giftsBackPerDay"].toInt();
    if (given) {
        ++back.today;
        fileFriendGift(player, *sender, wishOf(*sender));
        // What the toast of a gift given back promises.
        player.account().energy += request.settings("friend")["giverEnergy"].toInt();
    }
    const Receipt receipt = player.grant(collected);
    // ret tells whether a gift was given back, not whether one was collected. The energy fields
    // are read last, so they include the energy added above.
    return Value{{"ret", given ? 1 : 0}}.merge(player.totals(receipt)).merge(player.energyFields());
}

// The vector of pointers is local, but the result is the Revenge pointed at, so it outlives this
// call. It stays usable until the player's revenges change.
const Revenge& ownRevenge(Player player, int id) {
    const std::vector<const Revenge*> revenges = revengesOf(player);
    const auto found = std::ranges::find(revenges, id, &Revenge::id);
    require(found != revenges.end(), "这条消息已经不在了");
    return **found;
}

/// The rival's detail: his power, company, signature and line-up, the line-up as JSON text.
Value rivalOf(Player player, const Revenge& revenge) {
    const Player rival(player.world(), revenge.memberId);
    const std::vector<const OwnedCard*> defence = defenceOf(rival);
    return {{"messageId", revenge.id},
            {"lineupCombat", combatOf(player.world().data, defence)},
            {"memberId", rival.id()},
            {"signature", rival.account().sign},
            {"lineup", lineupRows(defence).dump()},
            {"companyName", companyNameOf(rival)}};
}

/// [message id, "cardType,pic", name, level, 1 for the ladder], the newest first, with the ladder's tries.
Value combat(Request& request) {
    const Player player = request.player();
    const std::vector<const Revenge*> revenges = revengesOf(player);
    Value rows = Value::array();
    Value reply = Value::object();
    for (const Revenge* revenge : revenges | std::views::reverse) {
        const Account& rival = Player(request, revenge->memberId).account();
        rows.push(Value::row(revenge->id, rival.picTag, rival.nickname, rival.level, 1));
        // Filled on the first pass, which is the newest revenge. With no revenges the key is
        // absent from the reply.
        if (!reply.has("ravlPlayer"))
            reply.set("ravlPlayer", rivalOf(player, *revenge));
    }
    player.state<MailSeen>().revenge = newestOf(revenges, revengeId);
    const LadderStanding& standing = player.state<LadderStanding>();
    reply.set("messages", rows);
    reply.set("ladderTimes", ladderTriesLeft(player));
    reply.set("perCoolingTime", ladderCoolingSeconds(player));
    // The purchases still open: an allowance of 5 with 2 bought gives 3.
    reply.set("ladderCanBuyTime", ladderPurchaseAllowance(player) - standing.bought);
    reply.set("ladderBuyNum", standing.bought);
    return reply;
}

Value combatDetail(Request& request) {
    const Player player = request.player();
    return {{"ravlPlayer", rivalOf(player, ownRevenge(player, request.number("messageId", 1)))}};
}

/// Fights the rival's defence as a ladder challenge, which spends a try and starts the cooldown but moves no rank. A
/// win takes the message away.
Value revenge(Request& request) {
    const Player player = request.player();
    const int id = request.number("messageId", 1);
    const Revenge& owed = ownRevenge(player, id);
    const std::vector<const OwnedCard*> team = ownCards(player, request.numberList("positions", 1));
    // Comes after the message and the team have been looked up, so a message that is gone is
    // refused before a try is spent.
    spendTry(player);
    const Player rival(request, owed.memberId);
    const Duel duel = fightDuel(request.data, fightersOf(request.data, team),
                                fightersOf(request.data, defenceOf(rival)), request.dice.between(0, INT_MAX));
    const bool won = duel.ret == 1;
    Value combatCards = Value::array();
    for (const OwnedCard* fought : team) {
        // The team holds pointers to const cards, so the card is fetched again by id to be able to
        // add experience.
        OwnedCard& card = player.cards().byId(fought->id);
        if (won)
            player.addCardExp(card, request.settings("ladder")["winCardExp"].toInt());
        // Every card that fought gets a row, won or lost, and the row is made after the experience
        // is added.
        combatCards.push(card.expRow(request.data));
    }
    // A lost fight keeps the message, so the player can try again. The reference owed must not be
    // used after this erase.
    if (won)
        std::erase_if(player.state<LadderStanding>().revenges, [&](const Revenge& held) { return held.id == id; });
    return {{"messageId", id}, {"fightResult", won ? 1 : 0}, {"data", duel.data}, {"combatCards", combatCards}};
}

void addHasMsg(Request& request, Value& reply) {
    reply.set("hasMsg", hasNew(request.player()) ? 1 : 0);
}

} // namespace

void addMessageModule(Modules& modules) {
    namespace message = NetModule::message;
    modules.on(message::main, main);
    modules.on(message::sys, sys);
    // The name ends in an underscore because friend is a C++ keyword.
    modules.on(message::friend_, friendGifts);
    modules.on(message::friend_detail, friendDetail);
    modules.on(message::help, help);
    modules.on(message::combat, combat);
    modules.on(message::combat_detail, combatDetail);
    modules.on(message::revenge, revenge);
    // Adds a field to the reply of home::player instead of answering a message of its own.
    modules.extend(NetModule::home::player, addHasMsg);
}

} // namespace qm::server
