/*
 * Turns the exchange's replies into typed records and stores them in the shared
 * `ExchangeMainInfo`, the balances, the bag and the cards. Each reply struct reads its own fields;
 * the handler then picks the branch by the reply's type and adds from the request what the answer
 * leaves out. An investment touches the state twice: the request filter raises the count as it is
 * sent, and the handler stores the server's record when the answer comes.
 */
#include "game/nethandle/ExchangeNetHandle.h"

#include "frame/managers/VemoraAnalyse.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

namespace {

ExchangeMainInfo& exchange() {
    return *player().ExchangeMainInfo;
}

std::vector<FuturesInfo> readFutures(const Value& data) {
    std::vector<FuturesInfo> futures;
    for (const Value& row : data.requireList("futures").items())
        futures.push_back(FuturesInfo::init(row));
    return futures;
}

/// Orders, each read by `init`.
template <class Init>
std::vector<TransactionInfo> readOrders(const Value& data, Init init) {
    std::vector<TransactionInfo> orders;
    // A reply without `data` gives an empty list instead of failing.
    if (data.has("data")) {
        for (const Value& row : data.requireList("data").items())
            orders.push_back(init(row));
    }
    return orders;
}

} // namespace

namespace NetModule::tran {

struct OrdersReply {
    std::vector<TransactionInfo> orders;

    static OrdersReply read(const Value& data) { return {readOrders(data, TransactionInfo::init)}; }
};

struct UndoListReply {
    std::vector<TransactionInfo> orders;

    // The rows lie under the same `data` key as in `OrdersReply`; only the row reader differs.
    static UndoListReply read(const Value& data) { return {readOrders(data, TransactionInfo::initUndo)}; }
};

struct UndoReply {
    bool undone = false;

    // Any status but 1 counts as not undone: the order then stays listed and the player sees the
    // `exchange.undo.sold` text.
    static UndoReply read(const Value& data) { return {data.require<int>("status") == 1}; }
};

struct ListReply {
    std::vector<FuturesInfo> futures;

    static ListReply read(const Value& data) { return {readFutures(data)}; }
};

struct InvestReply {
    Amount money = 0;
    NewInvestment investment;

    static InvestReply read(const Value& data) {
        // The id is not kept. Requiring it makes a reply without one fail here, before any balance
        // or investment is stored.
        data.require<std::int64_t>("investmentId");
        return {data.require<Amount>("money"), NewInvestment::read(data)};
    }
};

/// A shop's goods; a refresh that was paid for also brings the premium balance.
struct ShopReply {
    ExchangeShopInfo shop;
    std::optional<Amount> money;

    static ShopReply read(const Value& data) {
        ExchangeShopInfo shop = ExchangeShopInfo::init(data);
        // The refresh count is set apart from the goods and becomes 0 when the reply has none.
        shop.exchangeRefresh = data.maybe<int>("shopRefreshCount").value_or(0);
        return {std::move(shop), data.maybe<Amount>("money")};
    }
};

struct ShopBuyReply {
    Amount goldenTicket = 0;
    BagRows goods;
    std::vector<CardRecord> cards;

    static ShopBuyReply read(const Value& data) {
        std::vector<CardRecord> cards;
        // The `cards` list is required even for a purchase that brought no cards; it is then
        // empty.
        for (const Value& row : data.requireList("cards").items())
            cards.push_back(CardRecord::fromRow(row));
        return {data.require<Amount>("goldenTicket"), BagRows::read(data), std::move(cards)};
    }
};

struct MsgReply {
    Amount gold = 0;
    std::string day;
    TranMsgInfo message;

    static MsgReply read(const Value& data) {
        // Without `getDay` the message goes under a fixed fallback day, so `insert_NewMsg` is
        // still given a day to file it by.
        return {data.require<Amount>("gold"), data.maybe<std::string>("getDay").value_or("2014/01/01"),
                TranMsgInfo::init(data)};
    }
};

struct MsgListReply {
    std::vector<TranMsgDay> days;

    static MsgListReply read(const Value& data) {
        std::vector<TranMsgDay> days;
        for (const Value& entry : data.requireList("msgs").items())
            days.push_back(TranMsgDay::read(entry));
        return {std::move(days)};
    }
};

TradeReply TradeReply::read(const Value& data) {
    // Any `isRefresh` other than 0 means that the market moved. The ticket balance is optional,
    // and the handler keeps the old one when it is missing.
    return {data.require<int>("isRefresh") != 0, data.maybe<Amount>("goldenTicket")};
}

InvestmentsReply InvestmentsReply::read(const Value& data) {
    InvestmentsReply read;
    // Without `investmentList` there are no entries, so `maturedGoods` is empty and `finishNum`
    // gives 0 for any good.
    if (data.has("investmentList")) {
        for (const Value& entry : data.requireList("investmentList").items())
            read.entries.push_back(InvestmentEntry::read(entry));
    }
    return read;
}

// A good's position is its place in the list counted from 1, so the order of the entries must be
// kept. Entries with `finishNum` 0, 3, 0 and 5 give positions 2 and 4.
std::vector<int> InvestmentsReply::maturedGoods() const {
    std::vector<int> goods;
    for (std::size_t good = 0; good < entries.size(); ++good) {
        if (entries[good].finishNum > 0)
            goods.push_back(static_cast<int>(good) + 1);
    }
    return goods;
}

Amount InvestmentsReply::finishNum(int futureId) const {
    // Positions start at 1 and indexes at 0: with four entries, 4 reads index 3, while 0 and 5
    // give 0 units. `std::ssize` is signed, so a negative id compares correctly too.
    const bool listed = futureId >= 1 && futureId <= std::ssize(entries);
    return listed ? entries[static_cast<std::size_t>(futureId - 1)].finishNum : 0;
}

MainReply MainReply::read(const Value& data) {
    // The values follow the order of the fields in `MainReply`. The futures and the investments
    // are read from the same reply, and the last three fields fall back to 0 when missing.
    return {data.require<Amount>("goldenTicket"),
            readFutures(data),
            InvestmentsReply::read(data),
            data.maybe<int>("shopRefreshCount").value_or(0),
            data.maybe<int>("msgCount").value_or(0),
            data.maybe<std::int64_t>("reStartTime").value_or(0)};
}

} // namespace NetModule::tran

std::optional<Reply> ExchangeNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    // What the invested count will be shows at once; the next market reply sets it from the server.
    if (action == NetModule::tran::invest) {
        const int futureId = fields.maybe<int>("futureId").value_or(0);
        // A good that has no state yet is left alone. For a known one, an `inNum` of 20 and a
        // request for 5 show 25 before the server has answered.
        if (exchange().investState.has(futureId))
            exchange().investState[futureId].inNum += fields.maybe<Amount>("num").value_or(0);
    }
    // No reply is ever made up here, so even an investment still has to be answered by the server.
    return std::nullopt;
}

void ExchangeNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::tran;
    ExchangeMainInfo& market = exchange();
    // Leaves the premium balance as it is when a reply brings none, as with a shop refresh that
    // cost nothing. The action's name goes along as the label of the change.
    const auto settle = [&](std::optional<Amount> money) {
        if (money)
            settleMoney(action.name, *money);
    };
    if (auto* main = reply.as(main_back)) {
        market.ShopInfo.exchangeRefresh = main->shopRefreshCount;
        market.ShopInfo.exchangeGetInformation = main->msgCount;
        market.updata_MsgRestartTime(main->reStartTime);
        market.goldenTicket = main->goldenTicket;
        market.init(main->futures);
        market.initInvestmentList(main->investments.entries);
    } else if (auto* list = reply.as(list_back)) {
        market.init(list->futures);
    } else if (auto* orders = reply.as(buylist_back)) {
        market.init_BuyList(orders->orders);
    } else if (auto* undoable = reply.as(undolist_back)) {
        market.init_UndoList(undoable->orders);
    } else if (auto* undo = reply.as(undo_back)) {
        const bool undone = undo->undone;
        // Only a confirmed undo takes the order off the list; its id comes from the request. A
        // message is shown in both cases.
        if (undone)
            market.remove_UndoList(reply.request().require<std::int64_t>("id"));
        ui::pop::show(zq::text(undone ? "exchange.undo.done" : "exchange.undo.sold"));
    } else if (auto* trade = reply.as(buy_back, sell_back)) {
        // A buy request names the good `futureId` and a sale names it `id`; both end up in
        // `trade->id`. The fields are filled before the check of `moved`, so they are set even
        // when nothing was traded.
        trade->id = reply.request().require<int>(action == buy_back ? "futureId" : "id");
        trade->num = reply.request().require<Amount>("num");
        if (!trade->moved) {
            if (trade->goldenTicket)
                market.goldenTicket = *trade->goldenTicket;
            // One call serves both directions: buying 30 passes 30, selling 30 passes -30.
            market.buy_FuturesInfos(trade->id, action == buy_back ? trade->num : -trade->num);
        }
    } else if (const auto* invested = reply.as(invest_back)) {
        // The reply does not say which good was invested in, so that comes from the request.
        market.updata_Invest(reply.request().require<int>("futureId"), invested->investment);
        settle(invested->money);
    } else if (auto* investments = reply.as(investmentlist_back)) {
        market.initInvestmentList(investments->entries);
    } else if (auto* shop = reply.as(shop_back)) {
        settle(shop->money);
        market.init_ExchangeShopInfo(shop->shop);
    } else if (const auto* bought = reply.as(shop_buy_back)) {
        market.goldenTicket = bought->goldenTicket;
        bagMainInfo().addBagInfo(bought->goods);
        cardMainInfo().initNewCards(bought->cards);
    } else if (const auto* bought = reply.as(msg_back)) {
        userInfo().gold = bought->gold;
        market.insert_NewMsg(bought->day, bought->message);
    } else if (auto* days = reply.as(msgList_back)) {
        market.init_MsgList(days->days);
    }
}

} // namespace qm
