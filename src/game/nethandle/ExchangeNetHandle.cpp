#include "game/nethandle/ExchangeNetHandle.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/data/rules/BagRows.h"
#include "game/data/rules/CardRecord.h"
#include "managers/VemoraAnalyse.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

ExchangeMainInfo& exchange() {
    return *player().ExchangeMainInfo;
}

/// Throws for a list of market rows that the screens could not read, before anything is stored.
void requireFutures(const Value& data) {
    for (const Value& row : data["futures"].items())
        row.require<int>(1), row.require<Amount>(2);
}

} // namespace

TradeReply TradeReply::read(const Value& data) {
    return {data.require<int>("isRefresh") != 0, data["goldenTicket"].toInt64()};
}

MainReply MainReply::read(const Value& data) {
    requireFutures(data);
    MainReply main;
    for (const Value& entry : data["investmentList"].items())
        main.finishNum.push_back(entry.column(2).toInt64());
    return main;
}

std::vector<int> MainReply::maturedGoods() const {
    std::vector<int> goods;
    for (std::size_t good = 0; good < finishNum.size(); ++good) {
        if (finishNum[good] > 0)
            goods.push_back(static_cast<int>(good) + 1);
    }
    return goods;
}

std::optional<Reply> ExchangeNetHandle::fun_RequestFilter(NetAction action, const Value& fields) {
    // What the invested count will be shows at once; the next market reply sets it from the server.
    if (action == NetModule::tran::invest) {
        const int futureId = fields["futureId"].toInt();
        if (exchange().investState.has(futureId))
            exchange().investState[futureId].inNum += fields["num"].toInt64();
    }
    return std::nullopt;
}

void ExchangeNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    using namespace NetModule::tran;
    const Value& data = reply.data();
    ExchangeMainInfo& market = exchange();
    if (action == main_back) {
        data.require<Amount>("goldenTicket");
        reply.as<MainReply>();
        market.ShopInfo.exchangeRefresh = data["shopRefreshCount"].toInt();
        market.ShopInfo.exchangeGetInformation = data["msgCount"].toInt();
        market.updata_MsgRestartTime(data);
        market.goldenTicket = data["goldenTicket"].toInt64();
        market.init(data);
        market.initInvestmentList(data);
    } else if (action == list_back) {
        requireFutures(data);
        market.init(data);
    } else if (action == buylist_back) {
        market.init_BuyList(data);
    } else if (action == undolist_back) {
        market.init_UndoList(data);
    } else if (action == undo_back) {
        const bool undone = data["status"].toInt() == 1;
        if (undone)
            market.remove_UndoList(reply.request()["id"].toInt64());
        ui::pop::show(undone ? "撤单成功" : "撤单失败！物品已经售出");
    } else if (action == buy_back || action == sell_back) {
        TradeReply& trade = reply.as<TradeReply>();
        trade.id = reply.request()[action == buy_back ? "futureId" : "id"].toInt();
        trade.num = reply.request()["num"].toInt64();
        if (!trade.moved) {
            market.goldenTicket = trade.goldenTicket;
            market.buy_FuturesInfos(trade.id, action == buy_back ? trade.num : -trade.num);
        }
    } else if (action == invest_back) {
        data.require<Amount>("money");
        market.updata_Invest(reply.request()["futureId"].toInt(), data);
    } else if (action == investmentlist_back) {
        market.initInvestmentList(data);
    } else if (action == shop_back) {
        market.init_ExchangeShopInfo(data);
        market.ShopInfo.exchangeRefresh = data["shopRefreshCount"].toInt();
    } else if (action == shop_buy_back) {
        const BagRows rows = BagRows::read(data);
        std::vector<CardRecord> cards;
        for (const Value& row : data["cards"].items())
            cards.push_back(CardRecord::fromRow(row));
        market.goldenTicket = data.require<Amount>("goldenTicket");
        bagMainInfo().addBagInfo(rows);
        cardMainInfo().initNewCards(cards);
    } else if (action == msg_back) {
        userInfo().gold = data.require<Amount>("gold");
        market.insert_NewMsg(data);
    } else if (action == msgList_back) {
        market.init_MsgList(data);
    }
    if (const auto money = data["money"].get<Amount>())
        settleMoney(action.name, *money);
}

} // namespace qm
