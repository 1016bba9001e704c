#include "game/nethandle/ExchangeNetHandle.h"

#include "frame/managers/VemoraAnalyse.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "platform/native/ui/Toast.h"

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
    if (data.has("data")) {
        for (const Value& row : data.requireList("data").items())
            orders.push_back(init(row));
    }
    return orders;
}

struct OrdersReply {
    std::vector<TransactionInfo> orders;

    static OrdersReply read(const Value& data) { return {readOrders(data, TransactionInfo::init)}; }
};

struct UndoListReply {
    std::vector<TransactionInfo> orders;

    static UndoListReply read(const Value& data) { return {readOrders(data, TransactionInfo::initUndo)}; }
};

struct UndoReply {
    bool undone = false;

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

} // namespace

TradeReply TradeReply::read(const Value& data) {
    return {data.require<int>("isRefresh") != 0, data.maybe<Amount>("goldenTicket")};
}

InvestmentsReply InvestmentsReply::read(const Value& data) {
    InvestmentsReply read;
    if (data.has("investmentList")) {
        for (const Value& entry : data.requireList("investmentList").items())
            read.entries.push_back(InvestmentEntry::read(entry));
    }
    return read;
}

std::vector<int> InvestmentsReply::maturedGoods() const {
    std::vector<int> goods;
    for (std::size_t good = 0; good < entries.size(); ++good) {
        if (entries[good].finishNum > 0)
            goods.push_back(static_cast<int>(good) + 1);
    }
    return goods;
}

Amount InvestmentsReply::finishNum(int futureId) const {
    const bool listed = futureId >= 1 && futureId <= std::ssize(entries);
    return listed ? entries[static_cast<std::size_t>(futureId - 1)].finishNum : 0;
}

MainReply MainReply::read(const Value& data) {
    return {data.require<Amount>("goldenTicket"),
            readFutures(data),
            InvestmentsReply::read(data),
            data.maybe<int>("shopRefreshCount").value_or(0),
            data.maybe<int>("msgCount").value_or(0),
            data.maybe<std::int64_t>("reStartTime").value_or(0)};
}

std::optional<Reply> ExchangeNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    // What the invested count will be shows at once; the next market reply sets it from the server.
    if (action == NetModule::tran::invest) {
        const int futureId = fields.maybe<int>("futureId").value_or(0);
        if (exchange().investState.has(futureId))
            exchange().investState[futureId].inNum += fields.maybe<Amount>("num").value_or(0);
    }
    return std::nullopt;
}

void ExchangeNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::tran;
    ExchangeMainInfo& market = exchange();
    const auto settle = [&](std::optional<Amount> money) {
        if (money)
            settleMoney(action.name, *money);
    };
    if (action == main_back) {
        MainReply& main = reply.as<MainReply>();
        market.ShopInfo.exchangeRefresh = main.shopRefreshCount;
        market.ShopInfo.exchangeGetInformation = main.msgCount;
        market.updata_MsgRestartTime(main.reStartTime);
        market.goldenTicket = main.goldenTicket;
        market.init(main.futures);
        market.initInvestmentList(main.investments.entries);
    } else if (action == list_back) {
        market.init(reply.as<ListReply>().futures);
    } else if (action == buylist_back) {
        market.init_BuyList(reply.as<OrdersReply>().orders);
    } else if (action == undolist_back) {
        market.init_UndoList(reply.as<UndoListReply>().orders);
    } else if (action == undo_back) {
        const bool undone = reply.as<UndoReply>().undone;
        if (undone)
            market.remove_UndoList(reply.request().require<std::int64_t>("id"));
        ui::pop::show(undone ? "撤单成功" : "撤单失败！物品已经售出");
    } else if (action == buy_back || action == sell_back) {
        TradeReply& trade = reply.as<TradeReply>();
        trade.id = reply.request().require<int>(action == buy_back ? "futureId" : "id");
        trade.num = reply.request().require<Amount>("num");
        if (!trade.moved) {
            if (trade.goldenTicket)
                market.goldenTicket = *trade.goldenTicket;
            market.buy_FuturesInfos(trade.id, action == buy_back ? trade.num : -trade.num);
        }
    } else if (action == invest_back) {
        const InvestReply& invested = reply.as<InvestReply>();
        market.updata_Invest(reply.request().require<int>("futureId"), invested.investment);
        settle(invested.money);
    } else if (action == investmentlist_back) {
        market.initInvestmentList(reply.as<InvestmentsReply>().entries);
    } else if (action == shop_back) {
        ShopReply& shop = reply.as<ShopReply>();
        settle(shop.money);
        market.init_ExchangeShopInfo(shop.shop);
    } else if (action == shop_buy_back) {
        const ShopBuyReply& bought = reply.as<ShopBuyReply>();
        market.goldenTicket = bought.goldenTicket;
        bagMainInfo().addBagInfo(bought.goods);
        cardMainInfo().initNewCards(bought.cards);
    } else if (action == msg_back) {
        const MsgReply& bought = reply.as<MsgReply>();
        userInfo().gold = bought.gold;
        market.insert_NewMsg(bought.day, bought.message);
    } else if (action == msgList_back) {
        market.init_MsgList(reply.as<MsgListReply>().days);
    }
}

} // namespace qm
