/*
 * Decodes fights that the server has already simulated and books what they brought.
 * `PvpFightReply::read` takes the outcome and rewards from the reply and passes the JSON text in
 * `data` to `PvpFight::decode`, which builds both sides and the log. Reading changes no player
 * data; `bookPvpFight` does that afterwards and fills `cardGains` in the same reply. The two steps
 * are separate so that a fight is booked even when its replay can't be shown.
 */
#include "game/data/battle/PVPCombatMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "platform/core/Value.h"
#include "rules/tables/StaticData.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace qm {
namespace {

/// The row [id, cardId, blood, energy, posX, posY]. The blood it starts with is also its most.
CombatCommonCardEntity readFighter(const Value& row, const StaticData& db) {
    CombatCommonCardEntity fighter{.id = row.require<int>(1),
                                   .cardId = row.require<int>(2),
                                   .blood = row.require<std::int64_t>(3),
                                   .energy = row.require<std::int64_t>(4),
                                   .posX = row.require<int>(5),
                                   .posY = row.require<int>(6)};
    fighter.maxBlood = fighter.blood;
    // Checked before `loadRows`, so a fighter whose card has no row ends the decoding here.
    if (!db.CardData.find(fighter.cardId))
        throw ValueError("a fighter of card " + std::to_string(fighter.cardId) + ", which has no row");
    fighter.loadRows(db);
    return fighter;
}

std::vector<CombatCommonCardEntity> readSide(const Value& fight, std::string_view key, const StaticData& db) {
    const Value& rows = fight[key];
    if (!rows.isArray())
        throw ValueError("a fight without its list " + std::string(key));
    std::vector<CombatCommonCardEntity> side;
    // Walks the rows backwards: a, b, c in the reply becomes c, b, a in the side.
    for (auto row = rows.items().rbegin(); row != rows.items().rend(); ++row)
        side.push_back(readFighter(*row, db));
    return side;
}

} // namespace

PvpFight PvpFight::decode(std::string_view data, const StaticData& db) {
    const std::optional<Value> parsed = Value::tryParse(data);
    if (!parsed || !parsed->isObject())
        throw ValueError("a fight that is no JSON object");
    // The log is tested before the sides are read, so a text without one fails before any fighter
    // is built.
    const Value& log = (*parsed)["fight"];
    if (!log.isArray())
        throw ValueError("a fight without its log");
    PvpFight fight{.self = readSide(*parsed, "self", db), .rival = readSide(*parsed, "rival", db)};
    for (const Value& group : log.items()) {
        fight.fight.push_back(CombatTickGroup::read(group, db));
        // Overwritten by each group, so the last one's tick remains; an empty log leaves the 0.
        fight.lastTick = fight.fight.back().tick;
    }
    fight.ret = (*parsed)["ret"].toInt();
    return fight;
}

PvpFightReply PvpFightReply::read(const Value& reply) {
    // The fragments arrive as `retFragments`, while `Reward::read` looks fields up by its own
    // names. A small object with the expected keys lets it do the reading. A bad reward throws
    // here, outside the `try` below, and so fails the whole reply.
    PvpFightReply read{.fightResult = reply.require<int>("fightResult"),
                       .combatCards = CardExpRow::fromRows(reply["combatCards"]),
                       .side = reply.maybe<int>("side").value_or(0),
                       .rivalPic = portraitOf(reply.maybe<std::string>("rivalPic").value_or("")),
                       .rivalNickname = reply.maybe<std::string>("rivalNickname").value_or(""),
                       .reward = Reward::read(Value{
                           {"exp", reply["exp"]}, {"gold", reply["gold"]}, {"fragments", reply["retFragments"]}})};
    // With `kNoFight` no decoding is tried, so an empty `fight` is normal there, and `isBroken`
    // tells the two cases apart.
    if (read.fightResult != kNoFight) {
        try {
            read.fight = PvpFight::decode(reply.maybe<std::string>("data").value_or(""), staticData());
        } catch (const ValueError&) {
            // The caller tells the player, and no replay starts.
        }
    }
    return read;
}

void bookPvpFight(PvpKind kind, PvpFightReply& reply) {
    // Tests the outcome and not `fight`, so a fight whose `data` could not be read still gives its
    // exp and rewards.
    if (reply.fightResult == PvpFightReply::kNoFight)
        return;
    reply.cardGains = applyCardExps(reply.combatCards);
    if (kind != PvpKind::Encounter)
        return;
    // The old values must be kept before `parseTaskResult` adds the exp and refreshes the level,
    // or the level-up page would compare the new values with themselves.
    pvpCombatMainInfo().cacheOldUserInfo();
    parseTaskResult(reply.reward);
}

PVPCombatMainInfo& pvpCombatMainInfo() {
    return *player().pvpCombatMainInfo;
}

int portraitOf(std::string_view pic) {
    const std::vector<std::string> numbers = split(pic, ",");
    // "3,12" gives 12; "12" alone splits into one part and gives 0.
    return numbers.size() < 2 ? 0 : toint(numbers[1]);
}

} // namespace qm
