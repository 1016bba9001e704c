#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/sea/SeaMainInfo.h"

namespace qm {

namespace NetModule::sea {

/// The posts of the run, the resets left and the rare metal.
struct SeaMainReply {
    std::vector<SeaStatusEntity> posts;
    int num = 0;
    Amount rareMetal = 0;

    static SeaMainReply read(const Value& reply);
};

/// Own cards' sea states, and the helpers on offer or the one hired, unparsed.
struct SeaHelperReply {
    std::vector<SeaCardRow> cards;
    std::vector<CardInfo> helpers;

    static SeaHelperReply read(const Value& reply);
};

struct SeaCalcCardReply {
    std::vector<SeaCardRow> cards;

    static SeaCalcCardReply read(const Value& reply) { return {SeaCardRow::fromRows(reply.requireList("cards"))}; }
};

/// The coin balance after paying for a helper.
struct SeaHireReply {
    Amount gold = 0;

    static SeaHireReply read(const Value& reply) { return {reply.require<Amount>("gold")}; }
};

/// The fighters of the coming fight: the hired helper among the player's with id 0.
struct SeaReadyReply {
    CombatLineup playerCardList;
    CombatLineup npcCardList;

    static SeaReadyReply read(const Value& reply);
};

/// What a box gave, as amounts.
struct SeaRewardReply {
    Reward reward;
    Amount rareMetal = 0;

    static SeaRewardReply read(const Value& reply);
};

struct SeaMarketReply {
    int shopRefreshCount = 0;
    int refreshTime = 0;
    std::vector<StoreGoodsInfo> goods;
    /// The premium balance, which only a paid renewal changes.
    std::optional<Amount> money;

    static SeaMarketReply read(const Value& reply);
};

/// The rare metal left, and what was bought, as amounts.
struct SeaBuyReply {
    Amount rareMetal = 0;
    Reward goods;

    static SeaBuyReply read(const Value& reply) { return {reply.require<Amount>("rareMetal"), Reward::read(reply)}; }
};

struct AdventureReply : ReadAs<AdventureReply, SeaAdventure> {};

} // namespace NetModule::sea

/// Stores the sea's replies in `SeaMainInfo`. Within one login the posts are fetched once, each holder once a run and
/// the helpers once: afterwards the record is kept current by the fights, and those requests are answered from it.
class SeaNetHandle : public BaseNetHandle {
public:
    SeaNetHandle() : BaseNetHandle(NetModule::sea::name) {}

protected:
    std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields) override;
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
