#include "rules/ExchangeRules.h"
#include "rules/GameSystem.h"
#include "rules/NetModule.h"
#include "server/core/Content.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Request.h"
#include "server/ledger/Futures.h"
#include "server/ledger/Player.h"
#include "util/LocalTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// The futures exchange. Prices follow the server's clock alone, the same for every player of a zone: each good swings
// round a level of its own, along a line from one hourly mark to the next, and moves only once in a step of some
// minutes, so that a price that the player has just seen mostly still holds when the order arrives. The marks come of
// a hash of the zone, the good and the hour, so the intelligence that the exchange sells can tell what comes next and
// be right. Trades draw on a stock that each zone shares and that time refills.

namespace qm::server {
namespace {

/// The shop's screen shows two rows of four.
constexpr int kMostShelves = 8;
constexpr std::int64_t kMinute = 60;

/// One good of the market, from the content.
struct GoodSettings {
    int level = 1;
    int swing = 0;
    Amount stock = 0;
    Amount refill = 0;

    void fields(auto& field) { field("level", level)("swing", swing)("stock", stock)("refill", refill); }
};

struct MarketSettings {
    int stepMinutes = 10;
    /// Steps from one mark to the next.
    int markSteps = 6;
    std::vector<GoodSettings> goods;
    int investMinutes = 30;
    /// After an investment in a good, how long until the next one in that good.
    int cooldownMinutes = 10;
    int messagesPerDay = 5;
    int keptMessages = 30;
    int refreshHour = 12;
    int shelves = 8;

    void fields(auto& field) {
        field("stepMinutes", stepMinutes)("markSteps", markSteps)("goods", goods)("investMinutes", investMinutes);
        field("cooldownMinutes", cooldownMinutes)("messagesPerDay", messagesPerDay)("keptMessages", keptMessages);
        field("refreshHour", refreshHour)("shelves", shelves);
    }
};

/// What a zone's market keeps: only the stock, since the prices follow the clock.
struct Market {
    std::map<int, Amount> stock;
    /// The step up to which the stock has been refilled.
    std::int64_t step = 0;

    static constexpr auto kind = "market";
    void fields(auto& field) { field("stock", stock)("step", step); }
};

struct Investment {
    int id = 0;
    int futureId = 0;
    Amount num = 0;
    std::int64_t endsAt = 0;

    void fields(auto& field) { field("id", id)("futureId", futureId)("num", num)("endsAt", endsAt); }
};

struct Intelligence {
    int futuresId = 0;
    int msgId = 0;
    std::string day;
    std::string time;

    void fields(auto& field) { field("futuresId", futuresId)("msgId", msgId)("day", day)("time", time); }
};

/// A slot of the exchange's shop, or a row of the content's `exchangeGoods` that fills one.
struct ExchangeSlot {
    using Type = ExchangeGoodsType;

    int id = 0;
    Type type{};
    int goodsId = 0;
    int num = 0;
    Amount price = 0;
    bool sold = false;

    Value row() const { return Value::row(id, type, goodsId, num, price, sold ? 1 : 0, 0); }

    Reward goods() const {
        Reward reward;
        Reward::Counts& counts = type == Type::Card           ? reward.cards
                                 : type == Type::CardFragment ? reward.fragments
                                 : type == Type::Equipment    ? reward.equips
                                 : type == Type::Prop         ? reward.props
                                                              : reward.equipFragments;
        counts[goodsId] = num;
        return reward;
    }

    void fields(auto& field) {
        field("id", id)("type", type)("goodsId", goodsId)("num", num)("price", price)("sold", sold);
    }
};

/// A player's exchange. The goods themselves are in `FuturesHoldings`.
struct Exchange {
    Amount goldenTicket = 0;
    std::vector<Investment> investments;
    /// Units of each good that investments have brought in since the last market reply told of them.
    std::map<int, Amount> matured;
    /// Units of each good invested today.
    std::map<int, Amount> investedToday;
    /// When investing in each good opens again.
    std::map<int, std::int64_t> opensAt;
    /// The newest first.
    std::vector<Intelligence> messages;
    int messagesToday = 0;
    /// The day at whose refresh hour the shop's goods were due.
    int stockedOn = 0;
    int renewalsToday = 0;
    /// No slot id is used twice, so that a purchase from an old list buys nothing from the new one.
    int lastSlotId = 0;
    std::vector<ExchangeSlot> slots;

    static constexpr auto kind = "exchange";
    void fields(auto& field) {
        field("goldenTicket", goldenTicket)("investments", investments)("matured", matured);
        field("investedToday", investedToday)("opensAt", opensAt)("messages", messages);
        field("messagesToday", messagesToday)("stockedOn", stockedOn)("renewalsToday", renewalsToday);
        field("lastSlotId", lastSlotId)("slots", slots);
    }
    void newDay() {
        investedToday.clear();
        messagesToday = renewalsToday = 0;
    }
};

std::uint64_t mixed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27U)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31U);
}

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3ULL;
    return hash;
}

/// The price of one good of one zone at any step.
class PriceLine {
public:
    PriceLine(const MarketSettings& market, std::string_view zone, int futureId)
        : market_(market),
          good_(market.goods.at(static_cast<std::size_t>(futureId - 1))),
          seed_(mixed(hashOf(zone)) ^ mixed(static_cast<std::uint64_t>(futureId))) {}

    Amount priceAt(std::int64_t step) const {
        const std::int64_t mark = markOf(step);
        const double within = static_cast<double>(step - mark * market_.markSteps) / market_.markSteps;
        const double offset = offsetAt(mark) + (offsetAt(mark + 1) - offsetAt(mark)) * within;
        return std::max<Amount>(1, good_.level + static_cast<Amount>(std::floor(offset + 0.5)));
    }

    /// -3 to 3: which way the price is going now, and how steeply.
    int trendAt(std::int64_t step) const {
        const std::int64_t mark = markOf(step);
        return steepness(offsetAt(mark + 1) - offsetAt(mark));
    }

    /// Which way the price goes from the next mark to the one after it: what intelligence may tell.
    int comingTrend(std::int64_t step) const {
        const std::int64_t mark = markOf(step) + 1;
        return steepness(offsetAt(mark + 1) - offsetAt(mark));
    }

    /// Over the last day.
    double averageAt(std::int64_t step) const {
        const std::int64_t steps = 24 * 60 / market_.stepMinutes;
        double sum = 0;
        for (std::int64_t back = 0; back < steps; ++back)
            sum += static_cast<double>(priceAt(step - back));
        return std::floor(sum / static_cast<double>(steps) * 100 + 0.5) / 100;
    }

private:
    std::int64_t markOf(std::int64_t step) const {
        return step >= 0 ? step / market_.markSteps : -((-step + market_.markSteps - 1) / market_.markSteps);
    }

    int offsetAt(std::int64_t mark) const {
        const std::uint64_t roll = mixed(seed_ ^ mixed(static_cast<std::uint64_t>(mark)));
        return static_cast<int>(roll % static_cast<std::uint64_t>(2 * good_.swing + 1)) - good_.swing;
    }

    int steepness(int rise) const {
        if (rise == 0 || good_.swing == 0)
            return 0;
        const int size = std::min(3, static_cast<int>(std::ceil(3.0 * std::abs(rise) / (2.0 * good_.swing))));
        return rise > 0 ? size : -size;
    }

    const MarketSettings& market_;
    const GoodSettings& good_;
    std::uint64_t seed_;
};

/// One `tran` request: the player's books, brought up to date with the clock.
class Desk {
public:
    explicit Desk(Request& request)
        : request(request),
          player(request.player()),
          settings(request.settings("exchange").as<MarketSettings>()),
          exchange(player.state<Exchange>()),
          holdings(player.state<FuturesHoldings>().held),
          market(player.zoneState<Market>()),
          step(request.now / (settings.stepMinutes * kMinute)) {
        player.requireOpen(GameSystem::Exchange);
        refill();
        settle();
    }

    Request& request;
    const Player player;
    const MarketSettings settings;
    Exchange& exchange;
    Reward::Counts& holdings;
    Market& market;
    const std::int64_t step;

    int futureId(std::string_view key) const { return request.number(key, 1, kFuturesGoods); }
    PriceLine line(int futureId) const { return {settings, player.account().zone, futureId}; }
    const GoodSettings& good(int futureId) const { return settings.goods.at(static_cast<std::size_t>(futureId - 1)); }

    Value futuresRows() const {
        Value rows = Value::array();
        for (int id = 1; id <= kFuturesGoods; ++id) {
            const PriceLine prices = line(id);
            rows.push(Value::row(id, prices.priceAt(step), market.stock[id], prices.trendAt(step), id, held(id),
                                 prices.averageAt(step)));
        }
        return rows;
    }

    /// With `report`, tells of the matured units once.
    Value investmentRows(bool report) {
        Value entries = Value::array();
        for (int id = 1; id <= kFuturesGoods; ++id) {
            Value running = Value::array();
            Amount inNum = 0;
            for (const Investment& investment : exchange.investments) {
                if (investment.futureId == id) {
                    running.push(Value::row(investment.id, investment.num, investment.endsAt - request.now));
                    inNum += investment.num;
                }
            }
            const Amount finished = report ? std::exchange(exchange.matured[id], 0) : 0;
            entries.push(Value::row(running, finished, inNum, exchange.investedToday[id], secondsToInvest(id)));
        }
        return entries;
    }

    std::int64_t secondsToInvest(int futureId) const {
        const auto opens = exchange.opensAt.find(futureId);
        return opens != exchange.opensAt.end() ? std::max<std::int64_t>(0, opens->second - request.now) : 0;
    }

    Amount held(int futureId) const {
        const auto found = holdings.find(futureId);
        return found != holdings.end() ? found->second : 0;
    }

    /// 0 while intelligence can be bought today.
    std::int64_t secondsToMessages() const {
        if (exchange.messagesToday < settings.messagesPerDay)
            return 0;
        const LocalTime clock(request.now);
        return 24 * 3600 - clock.getTotalSecond();
    }

private:
    void refill() {
        if (market.step == 0) {
            for (int id = 1; id <= kFuturesGoods; ++id)
                market.stock[id] = good(id).stock;
        } else if (market.step < step) {
            for (int id = 1; id <= kFuturesGoods; ++id) {
                const Amount added = good(id).refill * std::min<std::int64_t>(step - market.step, kMostExchangeUnits);
                market.stock[id] = std::min(good(id).stock, market.stock[id] + added);
            }
        }
        market.step = std::max(market.step, step);
    }

    /// Matured investments become goods at every request, so that the client, which adds them itself once their time
    /// is up, finds the server agreeing.
    void settle() {
        std::erase_if(exchange.investments, [&](const Investment& investment) {
            if (investment.endsAt > request.now)
                return false;
            holdings[investment.futureId] += static_cast<int>(investment.num);
            exchange.matured[investment.futureId] += investment.num;
            return true;
        });
    }
};

Amount units(Request& request) {
    return request.number("num", 1, kMostExchangeUnits);
}

bool atDealPrice(Desk& desk, int futureId) {
    const Value& price = desk.request.fields["price"];
    require(price.isNumber());
    return price.toDouble() == static_cast<double>(desk.line(futureId).priceAt(desk.step));
}

Value traded(Desk& desk, int moved) {
    return {{"isRefresh", moved}, {"goldenTicket", desk.exchange.goldenTicket}};
}

Value main(Request& request) {
    Desk desk(request);
    return {{"goldenTicket", desk.exchange.goldenTicket},  {"futures", desk.futuresRows()},
            {"investmentList", desk.investmentRows(true)}, {"shopRefreshCount", desk.exchange.renewalsToday},
            {"msgCount", desk.exchange.messagesToday},     {"reStartTime", desk.secondsToMessages()}};
}

Value list(Request& request) {
    Desk desk(request);
    return {{"futures", desk.futuresRows()}};
}

Value investmentList(Request& request) {
    Desk desk(request);
    return {{"investmentList", desk.investmentRows(false)}};
}

/// Orders are dealt at once, so none stays open to be listed or undone.
Value buyList(Request& request) {
    Desk desk(request);
    desk.futureId("futureId");
    return {{"data", Value::array()}};
}

Value undoList(Request& request) {
    Desk desk(request);
    return {};
}

/// With no order open, there is none to undo: the client's list is stale.
Value undo(Request& request) {
    Desk desk(request);
    request.number("id");
    refuse("这笔委托已经成交，不能撤销");
}

Value buy(Request& request) {
    Desk desk(request);
    const int id = desk.futureId("futureId");
    const Amount num = units(request);
    if (!atDealPrice(desk, id))
        return traded(desk, 1);
    require(num <= desk.market.stock[id], "市场上没有这么多货了");
    const Amount total = desk.line(id).priceAt(desk.step) * num;
    require(total <= desk.exchange.goldenTicket, "金票不足");
    desk.exchange.goldenTicket -= total;
    desk.market.stock[id] -= num;
    desk.holdings[id] += static_cast<int>(num);
    desk.player.did(Deed::Kind::Trade);
    return traded(desk, 0);
}

Value sell(Request& request) {
    Desk desk(request);
    const int id = desk.futureId("id");
    const Amount num = units(request);
    if (!atDealPrice(desk, id))
        return traded(desk, 1);
    require(num <= desk.held(id), "持有的货物不够");
    desk.exchange.goldenTicket += desk.line(id).priceAt(desk.step) * num;
    desk.market.stock[id] = std::min(desk.good(id).stock, desk.market.stock[id] + num);
    desk.holdings[id] -= static_cast<int>(num);
    desk.player.did(Deed::Kind::Trade);
    return traded(desk, 0);
}

Value invest(Request& request) {
    Desk desk(request);
    const int id = desk.futureId("futureId");
    const Amount num = units(request);
    const Amount limit = request.settings("config")["tranInvestLimit"].toInt();
    if (const std::int64_t wait = desk.secondsToInvest(id); wait > 0)
        refuse(fmt::format("这种货物要再过{}分钟才能投资", (wait + kMinute - 1) / kMinute));
    const Amount left = limit - desk.exchange.investedToday[id];
    require(num <= left, left > 0 ? fmt::format("这种货物今天最多还能投资{}个", left) : "这种货物今天的投资已满");
    desk.player.payMoney(num * request.settings("config")["tranInvestPreMoney"].toInt());

    const Investment& investment = desk.exchange.investments.emplace_back(
        Investment{request.books.nextId("investment"), id, num, request.now + desk.settings.investMinutes * kMinute});
    desk.exchange.investedToday[id] += num;
    desk.exchange.opensAt[id] = request.now + desk.settings.cooldownMinutes * kMinute;
    return {{"money", desk.player.account().money},
            {"investmentId", investment.id},
            {"investmentInfo",
             {{"investmentId", investment.id},
              {"num", investment.num},
              {"endTime", investment.endsAt - request.now},
              {"total", desk.exchange.investedToday[id]},
              {"limitTime", desk.secondsToInvest(id)}}}};
}

int sign(int number) {
    return (number > 0) - (number < 0);
}

Value messageRow(const Intelligence& message) {
    return Value::row(message.futuresId, message.msgId, message.time);
}

Value msg(Request& request) {
    Desk desk(request);
    require(desk.exchange.messagesToday < desk.settings.messagesPerDay, "今天的情报已经卖完了，明天再来吧");
    desk.player.payGold(request.settings("config")["exchangeGetInformation"].toInt64());
    const int futuresId = request.dice.between(1, kFuturesGoods);
    const int coming = desk.line(futuresId).comingTrend(desk.step);
    const auto telling = [&](const TranMsgRow& row) { return sign(row.trend) == sign(coming) ? 1.0 : 0.0; };
    const TranMsgRow& row = request.dice.pick(request.data.TranMsgData, telling);
    const LocalTime clock(request.now);
    const Intelligence message{futuresId, row.sysId, fmt::format("{}/{:02}/{:02}", clock.year, clock.month, clock.day),
                               fmt::format("{:02}:{:02}", clock.hour, clock.min)};
    auto& kept = desk.exchange.messages;
    kept.insert(kept.begin(), message);
    kept.resize(std::min<std::size_t>(kept.size(), static_cast<std::size_t>(desk.settings.keptMessages)));
    ++desk.exchange.messagesToday;
    return {{"gold", desk.player.account().gold},
            {"getDay", message.day},
            {"futuresId", message.futuresId},
            {"msgId", message.msgId},
            {"getTime", message.time}};
}

Value msgList(Request& request) {
    Desk desk(request);
    // Rows of one day stand together, as the messages are kept newest first.
    Value grouped = Value::array();
    std::string day;
    Value rows = Value::array();
    for (const Intelligence& message : desk.exchange.messages) {
        if (message.day != day && !rows.empty()) {
            grouped.push(Value::row(day, rows));
            rows = Value::array();
        }
        day = message.day;
        rows.push(messageRow(message));
    }
    if (!rows.empty())
        grouped.push(Value::row(day, rows));
    return {{"msgs", grouped}};
}

/// Gives each shelf one of the goods that suit it and the player, and no two the same.
void restock(Desk& desk) {
    const int level = desk.player.account().level;
    Cards& cards = desk.player.cards();
    desk.exchange.slots.clear();
    for (int shelf = 1; shelf <= std::min(desk.settings.shelves, kMostShelves); ++shelf) {
        const auto weight = [&](const Value& row) {
            const auto type = row["type"].as<ExchangeSlot::Type>();
            const int goodsId = row["goodsId"].toInt();
            const bool owned =
                type == ExchangeSlot::Type::Card && cards.ofHero(desk.request.data.CardData.at(goodsId)) != nullptr;
            const bool suits = row["firstShelf"].toInt() <= shelf && shelf <= row["lastShelf"].toInt() &&
                               row["fromLevel"].toInt() <= level && level <= row["toLevel"].toInt(level) && !owned;
            return suits && std::ranges::count(desk.exchange.slots, goodsId, &ExchangeSlot::goodsId) == 0 ? 1.0 : 0.0;
        };
        const auto& rows = desk.request.settings("exchangeGoods").items();
        if (std::ranges::none_of(rows, [&](const Value& row) { return weight(row) > 0; }))
            continue;
        auto slot = desk.request.dice.pick(rows, weight).as<ExchangeSlot>();
        slot.id = ++desk.exchange.lastSlotId;
        desk.exchange.slots.push_back(slot);
    }
}

Value shop(Request& request) {
    Desk desk(request);
    const int hour = desk.settings.refreshHour;
    const int dueOn = LocalTime(request.now).hour < hour ? request.today - 1 : request.today;
    Value reply{{"currentCur", 1}, {"refreshTime", hour}, {"goods", Value::array()}};
    // Read first, so that a damaged request is refused also when the renewal is due.
    const bool paidRenewal = request.number("isRefresh", 0, 1) == 1;
    // A renewal that is due is free, also when the player has just offered to pay for one.
    if (std::exchange(desk.exchange.stockedOn, dueOn) != dueOn) {
        restock(desk);
    } else if (paidRenewal) {
        desk.player.payMoney(request.listedPrice("exchangeRefresh", desk.exchange.renewalsToday++));
        reply.set("money", desk.player.account().money);
        restock(desk);
    }
    for (const ExchangeSlot& slot : desk.exchange.slots)
        reply.edit("goods").push(slot.row());
    return reply.set("shopRefreshCount", desk.exchange.renewalsToday);
}

Value shopBuy(Request& request) {
    Desk desk(request);
    std::vector<ExchangeSlot>& slots = desk.exchange.slots;
    ExchangeSlot& slot = listed(slots, request.number("id"), &ExchangeSlot::id, "这件商品已经下架");
    require(!slot.sold, "这件商品已经售罄");
    require(slot.price <= desk.exchange.goldenTicket, "金票不足");
    if (slot.type == ExchangeSlot::Type::Card)
        require(!desk.player.cards().ofHero(request.data.CardData.at(slot.goodsId)), "你已经拥有这位英雄");
    slot.sold = true;
    desk.exchange.goldenTicket -= slot.price;
    const Receipt receipt = desk.player.grant(slot.goods());
    return desk.player.totals(receipt).set("cards", receipt.cards).set("goldenTicket", desk.exchange.goldenTicket);
}

/// Intelligence tells which way a price goes next, from the rows that say so: the content needs one for each way.
void checkIntelligence(const Content& content) {
    for (const auto& [way, name] : {std::pair(-1, "falling"), std::pair(0, "steady"), std::pair(1, "rising")}) {
        if (std::ranges::none_of(content.data.TranMsgData,
                                 [&](const TranMsgRow& row) { return sign(row.trend) == way; }))
            throw std::runtime_error(
                fmt::format("the static data's TranMsgData has no intelligence of a {} price", name));
    }
}

/// `goldenTicket` and `futures` ({ 1 = 10 }, by the good) of a seed.
void seedExchange(Player player, const Value& seed) {
    seed["goldenTicket"].readInto(player.state<Exchange>().goldenTicket);
    for (const auto& [futureId, count] : seed["futures"].as<std::map<int, int>>())
        player.state<FuturesHoldings>().held[futureId] = count;
}

} // namespace

void addExchangeModule(Modules& modules) {
    modules.on(NetModule::tran::main, main);
    modules.on(NetModule::tran::list, list);
    modules.on(NetModule::tran::investmentlist, investmentList);
    modules.on(NetModule::tran::buylist, buyList);
    modules.on(NetModule::tran::undolist, undoList);
    modules.on(NetModule::tran::undo, undo);
    modules.on(NetModule::tran::buy, buy);
    modules.on(NetModule::tran::sell, sell);
    modules.on(NetModule::tran::invest, invest);
    modules.on(NetModule::tran::msg, msg);
    modules.on(NetModule::tran::msgList, msgList);
    modules.on(NetModule::tran::shop, shop);
    modules.on(NetModule::tran::shop_buy, shopBuy);
    modules.onSeed(seedExchange);
    modules.onContent(checkIntelligence);
}

} // namespace qm::server
