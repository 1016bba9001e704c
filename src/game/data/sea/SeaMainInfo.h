#pragma once

#include "game/data/battle/Reward.h"
#include "game/data/card/CardInfo.h"
#include "game/data/store/ShopStoreMainInfo.h"
#include "platform/core/Value.h"
#include "rules/SeaRules.h"
#include "rules/combat/CombatPVECardEntity.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

class Value;

/// A fighter of a post's holder: the row [card kind, star, HP left, full HP].
struct SeaOpponentCard {
    int cardId = 0;
    int star = 0;
    int hp = 0;
    int maxHp = 0;

    static std::vector<SeaOpponentCard> fromRows(const Value& rows);
    bool operator==(const SeaOpponentCard&) const = default;
};

/// The holder of a post and his team, as `adventure` describes him.
struct SeaAdventure {
    /// "<card type>,<image id>".
    std::string playerPicId;
    int playerLevel = 0;
    std::string playerName;
    std::vector<SeaOpponentCard> cards;

    static SeaAdventure read(const Value& reply);
};

/// One post of the run.
struct SeaStatusEntity {
    int id = 0;
    SeaPostStatus status{};
    SeaBoxState box{};
    /// Set when passing the post before opened it; the map plays the trip to it once and clears it.
    bool isToolRun = false;
    /// Empty until its holder has been described.
    std::optional<SeaAdventure> adventure;

    /// From the row [post id, status, box].
    static SeaStatusEntity init(const Value& row);
    /// Locked, boxless and unknown; `isToolRun` stays.
    void reset();

    void fields(auto& field) { field("id", id)("status", status)("box", box); }
};

/// An own card's sea state: the row [card id, HP left, full HP, energy].
struct SeaCardRow {
    int id = 0;
    int hp = 0;
    int maxHp = 0;
    int energy = 0;

    static std::vector<SeaCardRow> fromRows(const Value& rows);
};

/// What a fighter had left when a sea fight ended.
struct SeaFighterLeft {
    FighterId id = 0;
    /// The `sysId` of its card.
    int cardId = 0;
    double hp = 0;
    double energy = 0;
};

/// [id, HP, energy] rows after a fight: own cards by card id, the helper by his lender, the rivals by the server's id,
/// and the rivals again by card kind for the opponent's team.
struct SeaFightRows {
    std::vector<Value> ownRows;
    std::vector<Value> helperRows;
    std::vector<Value> rivalRows;
    std::vector<Value> opponentCardRows;
};

/// The sea: the posts of the run, the helpers, the lineup of the coming fight and the sea market. The player-data root
/// owns it; the sea's reply handler writes it, and the lineup and the fight screens store the coming fight in it.
struct SeaMainInfo {
    /// Entry i - 1 is post i.
    std::vector<SeaStatusEntity> seaStatusInfos;
    int resetNum = 0;
    Amount rareMetal = 0;
    std::vector<CardInfo> seaHelperInfos;
    /// Once the helpers have come, `helper` is answered from here.
    bool isHelperParse = false;
    /// Own card ids of the coming fight, without the helper.
    std::vector<int> seaLineup;
    std::optional<CardInfo> friendCard;
    std::vector<SeaOpponentCard> npcCards;
    /// The lineup to offer again: card ids in slot order, 0 for the hired helper.
    std::vector<int> cacheLineup;
    /// What the fighters had left when the last `result` went out; its reply stores them.
    SeaFightRows fightRows;
    CombatLineup selfEntities;
    CombatLineup rivalEntites;
    int refreshCount = 0;
    /// The hour of the market's next renewal, past 24 when it falls tomorrow.
    int refreshTime = 0;
    std::vector<StoreGoodsInfo> goodsInfos;
    /// Seconds to the market's renewal; the market counts it down with `coolDown`.
    int perCoolingTime = 0;

    /// What the server also keeps: the posts, the resets, the rare metal and the market.
    void fields(auto& field) {
        field("seaStatusInfos", seaStatusInfos)("resetNum", resetNum)("rareMetal", rareMetal);
        field("refreshCount", refreshCount)("goodsInfos", goodsInfos);
    }

    /// The open post, post 15 once all are passed, post 1 before the first `main`.
    const SeaStatusEntity& getCurPost() const;
    /// Null for a post that is not there.
    SeaStatusEntity* post(int postId);
    const SeaStatusEntity* post(int postId) const;
    /// With no reply: the map has shown the trip to the post, which it does not show again.
    void endTravel(int postId);
    /// The stored holder of the post, if any.
    const SeaAdventure* getAdventureInfoById(int postId) const;
    /// The own card ids that have no sea state yet, joined by ",".
    std::string getNeedCalcHpCards() const;

    void parseSeaMain(std::vector<SeaStatusEntity> posts, int num, Amount metal);
    void parseSeaAdventure(int postId, const SeaAdventure& adventure);
    /// The helpers as `init5` read them, not parsed yet.
    void parseSeaHelper(const std::vector<SeaCardRow>& cards, std::vector<CardInfo> helpers);
    void parseCalcCard(const std::vector<SeaCardRow>& cards);
    void parseSeaHire(int memberId, Amount gold);
    void parseSeaFight(CombatLineup playerCardList, CombatLineup npcCardList);
    void parseReward(int postId, const Reward& reward, Amount metal);
    void parseSeaReset();
    /// `isRefresh` is the request's: 0 for the renewal that the countdown asked for, 1 for a paid one. A paid one's
    /// premium balance is the handler's to settle.
    void parseMarketList(std::optional<int> isRefresh, int shopRefreshCount, int nextHour,
                         std::vector<StoreGoodsInfo> goods);
    void parseBuyCommondity(Amount metal, const Reward& goods);

    /// With no reply: the lineup screen keeps the coming fight: the own cards, the helper and the rivals.
    void cacheReadyInfo(std::vector<int> lineup, std::optional<CardInfo> helper, std::vector<SeaOpponentCard> rivals);
    /// With no reply: the lineup screen keeps the lineup to offer again.
    void keepLineup(std::vector<int> lineup) { cacheLineup = std::move(lineup); }
    /// With no reply: one second of the market's cooldown has passed. Its seconds left.
    int coolDown() { return perCoolingTime > 0 ? --perCoolingTime : 0; }
    /// With no reply: the fight, which the device fights, keeps what its fighters had left, for the reply to its
    /// result.
    void cacheFightRows(SeaFightRows rows) { fightRows = std::move(rows); }
    /// The rows that the fight's `result` sends, from every fighter of each side as it entered, the dead included.
    SeaFightRows getCardsHpAndEnergy(const std::vector<SeaFighterLeft>& selfCards,
                                     const std::vector<SeaFighterLeft>& rivalCards) const;
    /// A win (2) or a time-up (3) passes the post.
    void updatePost(int postId, int outcome);
    void updateCardInfos(int postId, const SeaFightRows& rows);
    void updateLineup(const SeaFightRows& rows);
    /// The server has taken the fight at that post, won (2) or lost (1), with the rows kept when it went out.
    void storeFight(int postId, int outcome);
};

SeaMainInfo& seaInfo();

} // namespace qm
