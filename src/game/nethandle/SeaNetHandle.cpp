/*
 * Reads the sea module's replies, checks those whose values other code relies on, and passes them
 * to SeaMainInfo, which holds the state of the run. The filter looks at that same record first, so
 * a request whose answer is already there is not sent. Several replies leave out what they are
 * about; the handler then takes the id from the request.
 */
#include "game/nethandle/SeaNetHandle.h"

#include "game/data/UserInfo.h"

#include <set>

namespace qm {
namespace {

constexpr int kHoursPerDay = 24;

} // namespace

namespace NetModule::sea {

SeaMainReply SeaMainReply::read(const Value& reply) {
    SeaMainReply main{{}, reply.require<int>("num"), reply.require<Amount>("rareMetal")};
    // The set drops duplicates, so the checks below together prove that the ids are exactly 1 to
    // kSeaPosts. With three posts, ids 1, 2, 2 would fail on the set's size and 1, 3, 4 on the
    // highest id. The size tests come first, so the set is not empty when its ends are read.
    std::set<int> ids;
    for (const Value& row : reply.requireList("main").items()) {
        main.posts.push_back(SeaStatusEntity::init(row));
        ids.insert(main.posts.back().id);
    }
    // The map stands on every post.
    if (std::ssize(main.posts) != kSeaPosts || std::ssize(ids) != kSeaPosts || *ids.begin() != 1 ||
        *ids.rbegin() != kSeaPosts)
        throw ValueError("main does not list each post once");
    return main;
}

SeaHelperReply SeaHelperReply::read(const Value& reply) {
    SeaHelperReply helpers{SeaCardRow::fromRows(reply.requireList("cards")), {}};
    for (const Value& row : reply.requireList("helper").items())
        helpers.helpers.push_back(std::move(CardInfo{}.init5(row)));
    return helpers;
}

SeaReadyReply SeaReadyReply::read(const Value& reply) {
    // Both sides are built by the same initSea and keep the order of their rows.
    SeaReadyReply ready;
    for (const Value& row : reply.requireList("playerCardList").items())
        ready.playerCardList.push_back(CombatPVECardEntity::initSea(row));
    for (const Value& row : reply.requireList("npcCardList").items())
        ready.npcCardList.push_back(CombatPVECardEntity::initSea(row));
    return ready;
}

SeaRewardReply SeaRewardReply::read(const Value& reply) {
    const Value& account = reply.require<Value>("account");
    Reward reward = Reward::read(reply);
    // Experience and money are zeroed whatever Reward::read found, and gold is replaced by the
    // account's figure, so these three do not depend on the reply's reward fields.
    reward.exp = reward.money = 0;
    reward.gold = account.require<Amount>("gold");
    return {std::move(reward), account.require<Amount>("rareMetal")};
}

SeaMarketReply SeaMarketReply::read(const Value& reply) {
    // The money is optional: without it the field stays empty, which the handler tells apart from
    // a balance of 0. The goods are filled in only after the hour has passed its check, which
    // accepts 0 to 23 and refuses 24.
    SeaMarketReply market{
        reply.require<int>("shopRefreshCount"), reply.require<int>("refreshTime"), {}, reply.maybe<Amount>("money")};
    // An hour of the day; the countdown is reckoned from it.
    if (market.refreshTime < 0 || market.refreshTime >= kHoursPerDay)
        throw ValueError("refreshTime is no hour of the day");
    for (const Value& row : reply.requireList("goods").items())
        market.goods.push_back(StoreGoodsInfo::initSeaGoods(row));
    return market;
}

} // namespace NetModule::sea

std::optional<Reply> SeaNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    const SeaMainInfo& sea = seaInfo();
    // No posts means that nothing has been loaded, so the request has to go out.
    if (action == NetModule::sea::main && !sea.seaStatusInfos.empty())
        return Reply::held(action);
    // A missing id is looked up as 0. When the holder is known, the reply carries a copy of it, so
    // changing the reply leaves the record as it is.
    if (action == NetModule::sea::adventure && sea.getAdventureInfoById(fields.maybe<int>("id").value_or(0)))
        return Reply::of(
            NetModule::sea::adventure,
            NetModule::sea::AdventureReply{{*sea.getAdventureInfoById(fields.maybe<int>("id").value_or(0))}});
    // A flag is tested here rather than the helper list.
    if (action == NetModule::sea::helper && sea.isHelperParse)
        return Reply::held(action);
    return std::nullopt;
}

void SeaNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    SeaMainInfo& sea = seaInfo();
    namespace module = NetModule::sea;
    if (auto* main = reply.as(module::main_back)) {
        sea.parseSeaMain(std::move(main->posts), main->num, main->rareMetal);
    } else if (auto* adventure = reply.as(module::adventure_back)) {
        // The reply describes the holder without naming its post, so the id comes from the
        // request.
        sea.parseSeaAdventure(reply.request().require<int>("id"), *adventure);
    } else if (auto* helpers = reply.as(module::helper_back)) {
        sea.parseSeaHelper(helpers->cards, helpers->helpers);
    } else if (auto* calculated = reply.as(module::calccard_back)) {
        sea.parseCalcCard(calculated->cards);
    } else if (auto* hire = reply.as(module::hire_back)) {
        sea.parseSeaHire(reply.request().require<int>("memberId"), hire->gold);
    } else if (auto* ready = reply.as(module::ready_back)) {
        sea.parseSeaFight(ready->playerCardList, ready->npcCardList);
    } else if (const auto* reward = reply.as(module::reward_back)) {
        // Reward and rare metal go to the record in one call, under the id that the request named.
        // The next two branches compare the action instead of reading a typed body, since they
        // need nothing from the reply itself; a fight is stored as 2 when the request's isWin is
        // 1, and as 1 otherwise.
        sea.parseReward(reply.request().require<int>("id"), reward->reward, reward->rareMetal);
    } else if (action == module::result_back) {
        // A time-up passes the post as a win does, and goes out as one.
        sea.storeFight(reply.request().require<int>("id"), reply.request().require<int>("isWin") == 1 ? 2 : 1);
    } else if (action == module::reset_back) {
        sea.parseSeaReset();
    } else if (auto* market = reply.as(module::marketlist_back)) {
        // Only the request tells a paid refresh from a plain listing. An absent isRefresh does not
        // equal 1, so the balance is then left alone, and the empty value is passed on to
        // parseMarketList as it is.
        const std::optional<int> isRefresh = reply.request().maybe<int>("isRefresh");
        // A reply without the balance leaves it as it was, rather than taking it for none.
        if (isRefresh == 1 && market->money)
            userInfo().money = *market->money;
        sea.parseMarketList(isRefresh, market->shopRefreshCount, market->refreshTime, std::move(market->goods));
    } else if (const auto* bought = reply.as(module::buycommodity_back)) {
        // The purchase brings the rare metal left, so both that and the goods are handed over
        // together.
        sea.parseBuyCommondity(bought->rareMetal, bought->goods);
    }
}

} // namespace qm
