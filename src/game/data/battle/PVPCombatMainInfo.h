#pragma once

#include "game/data/battle/CombatCardLevelupInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/battle/Reward.h"
#include "rules/combat/CombatBaseActionEntity.h"
#include "rules/combat/CombatCommonCardEntity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class StaticData;

/// Whose fight a replay shows: the encounter's, or the ladder's (a revenge is a ladder fight too).
enum class PvpKind { Encounter = 1, Ladder = 2 };

/// A fight that the server simulated, decoded from the JSON text that its reply carries in `data`.
struct PvpFight {
    /// Each side last row first, which is the order in which the skill bar fills its slots.
    std::vector<CombatCommonCardEntity> self;
    std::vector<CombatCommonCardEntity> rival;
    /// The log's tick groups, in its order.
    std::vector<CombatTickGroup> fight;
    /// The tick of the last group; 0 for an empty log.
    int lastTick = 0;
    /// 1 when the player won.
    int ret = 0;

    /// Throws `ValueError` for a text that is no JSON object, that lacks `self`, `rival` or `fight`, or whose fighter
    /// names a card without a row. A malformed log row is skipped, as in any log.
    static PvpFight decode(std::string_view data, const StaticData& db);
};

/// The reply or push that ends a fight of the ladder, of a revenge or of the encounter.
struct PvpFightReply {
    /// The outcome that carries no fight: the ladder's ranks had moved, or the encounter found nobody.
    static constexpr int kNoFight = 2;

    int fightResult = 0;
    /// Empty when the outcome carries no fight, or when its `data` could not be read.
    std::optional<PvpFight> fight;
    /// The cards of the player that fought, with their values after it.
    std::vector<CardExpRow> combatCards;
    /// The encounter's only: whether the player's fighters are the `rival` rows, the rival's portrait and name, and
    /// the exp, coins and fragments that a win brought.
    int side = 0;
    int rivalPic = 0;
    std::string rivalNickname;
    Reward reward;
    /// What each of `combatCards` gained, filled when the fight is booked.
    std::vector<CombatCardLevelupInfo> cardGains;

    /// A fight that should have come and could not be read.
    bool isBroken() const { return fightResult != kNoFight && !fight; }

    /// Throws `ValueError` for a malformed `combatCards` or reward; an unreadable `data` leaves `fight` empty.
    static PvpFightReply read(const Value& reply);
};

/// Gives the player's records what a fight brought, as the server booked it when it sent the fight: the cards' exp,
/// and in the encounter the exp, coins and fragments, with the values before them kept for the level-up page. The
/// handlers call it when the fight arrives, whatever is shown then; the replay only shows it. An outcome without a
/// fight books nothing.
void bookPvpFight(PvpKind kind, PvpFightReply& reply);

/// The player's values before the rewards of a replayed fight, for its level-up page. The player-data root owns it.
class PVPCombatMainInfo : public OldUserInfo {};

PVPCombatMainInfo& pvpCombatMainInfo();

/// The second number of a portrait's text "frame,picture"; 0 when it has none.
int portraitOf(std::string_view pic);

} // namespace qm
