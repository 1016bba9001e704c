#include "game/logic/ExchangeLogic.h"

#include "frame/managers/GameManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/nethandle/ExchangeNetHandle.h"
#include "game/views/layers/exchange/ExchangeFuturesLayer.h"
#include "game/views/layers/exchange/ExchangeInvestmentLayer.h"
#include "game/views/layers/exchange/ExchangeShopLayer.h"
#include "game/views/layers/exchange/ExchangeUILayer.h"
#include "game/views/layers/exchange/item/ExchangeShopItem.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "rules/NetModule.h"

namespace qm {
namespace {

namespace tran = NetModule::tran;

const ExchangeMainInfo& exchange() {
    return *player().ExchangeMainInfo;
}

} // namespace

ExchangeLogic::ExchangeLogic() {
    fun_RegNotifyCallback(tran::main_back, {this, &ExchangeLogic::MainBack});
    // No screen shows the market list or the order lists that these bring.
    fun_RegNotifyCallback(tran::list_back);
    fun_RegNotifyCallback(tran::buylist_back);
    fun_RegNotifyCallback(tran::undolist_back);
    fun_RegNotifyCallback(tran::undo_back, {this, &ExchangeLogic::UndoBack});
    fun_RegNotifyCallback(tran::sell_back, {this, &ExchangeLogic::SellBack});
    fun_RegNotifyCallback(tran::buy_back, {this, &ExchangeLogic::BuyBack});
    fun_RegNotifyCallback(tran::shop_back, {this, &ExchangeLogic::ShopBack});
    fun_RegNotifyCallback(tran::shop_buy_back, {this, &ExchangeLogic::ShopBuyBack});
    fun_RegNotifyCallback(tran::msg_back, {this, &ExchangeLogic::MsgBack});
    fun_RegNotifyCallback(tran::investmentlist_back, {this, &ExchangeLogic::InvestmentlistBack});
    fun_RegNotifyCallback(tran::invest_back, {this, &ExchangeLogic::InvestBack});
    fun_RegNotifyCallback(tran::msgList_back, {this, &ExchangeLogic::MsgListBack});
}

template <class Screen>
Screen* ExchangeLogic::screen() const {
    return dynamic_cast<Screen*>(layer.get());
}

BaseLayer* ExchangeLogic::fun_CreateView(const ViewRequest& view) {
    if (view.is<ExchangeUILayer>()) {
        BaseLayer* opened = keep(layer, notifierCreate<ExchangeUILayer>(view.parent));
        if (opened)
            opened->leaveIfRefused(send_TranMain());
        return opened;
    }
    if (view.is<ExchangeShopLayer>()) {
        BaseLayer* opened = keep(layer, notifierCreate<ExchangeShopLayer>(view.parent));
        if (opened)
            send_Shop(Renewal::Due);
        return opened;
    }
    // The older screens, which only their direct routes reach.
    if (view.is<ExchangeFuturesLayer>())
        return keep(layer, notifierCreate<ExchangeFuturesLayer>(view.parent));
    if (view.is<ExchangeInvestmentLayer>())
        return keep(layer, notifierCreate<ExchangeInvestmentLayer>(view.parent));
    return nullptr;
}

SentRequest ExchangeLogic::send_TranMain() {
    return fun_Request(tran::main);
}

void ExchangeLogic::send_TranList() {
    fun_Request(tran::list);
}

void ExchangeLogic::send_BuyList(int position) {
    const FuturesInfo* good = exchange().good(position);
    fun_Request(tran::buylist, {{"futureId", good ? good->futureId : position}});
}

void ExchangeLogic::send_UndoList() {
    fun_Request(tran::undolist);
}

void ExchangeLogic::send_Undo(std::int64_t id) {
    fun_Request(tran::undo, {{"id", id}});
}

void ExchangeLogic::send_Buy(int futureId, Amount price, Amount num) {
    if (exchange().goldenTicket < price * num)
        return ui::pop::show(zq::text("exchange.tickets.lack"));
    fun_Request(tran::buy, {{"futureId", futureId}, {"price", price}, {"num", num}});
}

void ExchangeLogic::send_Sell(int id, Amount price, Amount num) {
    fun_Request(tran::sell, {{"id", id}, {"price", price}, {"num", num}});
}

void ExchangeLogic::send_Shop(Renewal isRefresh) {
    fun_Request(tran::shop, {{"isRefresh", isRefresh}});
    if (auto* shop = screen<ExchangeShopLayer>())
        shop->stop_TimeScheduler();
}

void ExchangeLogic::send_Shop_Buy(std::int64_t id, ShopSlot& slot) {
    const auto bought = [this, slot = Handle(slot)] {
        if (slot)
            slot->update_item(true);
        ShopBuyBack();
    };
    fun_BlockRequest(tran::shop_buy, {{"id", id}}, {this, bought});
}

void ExchangeLogic::send_Msg() {
    if (userInfo().gold < gameManager().CfgData.exchangeGetInformation) {
        ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
        if (auto* main = screen<ExchangeUILayer>())
            main->show_NeedGoldDialog();
        return;
    }
    fun_Request(tran::msg);
}

void ExchangeLogic::send_Investmentlist(int type) {
    // Type 1 asks for the list alone, and announces nothing that has matured.
    if (type == 1)
        fun_BlockRequest(tran::investmentlist, {}, {});
    else
        fun_Request(tran::investmentlist);
}

void ExchangeLogic::send_Invest(int futureId, Amount num) {
    if (num * gameManager().CfgData.tranInvestPreMoney > userInfo().money) {
        ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
        if (auto* main = screen<ExchangeUILayer>())
            main->show_NeedMoneyDialog();
        return;
    }
    fun_Request(tran::invest, {{"futureId", futureId}, {"num", num}});
}

void ExchangeLogic::send_MsgList() {
    fun_Request(tran::msgList);
}

void ExchangeLogic::announceMatured(const NetModule::tran::InvestmentsReply& investments) {
    const std::vector<int> matured = investments.maturedGoods();
    if (matured.empty())
        return;
    if (auto* market = screen<ExchangeUILayer>())
        market->show_GetNewInveset(investments, matured);
    else if (auto* older = screen<ExchangeInvestmentLayer>())
        older->show_GetNewInveset(investments, matured);
}

void ExchangeLogic::MainBack(const NetModule::tran::MainReply& main) {
    announceMatured(main.investments);
    if (auto* market = screen<ExchangeUILayer>()) {
        market->update_InfoLayer();
        market->update_FuturesStock();
    } else if (auto* futures = screen<ExchangeFuturesLayer>()) {
        futures->update_Layer();
    }
}

void ExchangeLogic::UndoBack() {
    if (auto* futures = screen<ExchangeFuturesLayer>())
        futures->remove_Dialog();
}

void ExchangeLogic::BuyBack(const NetModule::tran::TradeReply& trade) {
    if (trade.moved) {
        ui::pop::show(zq::text("lchar_hang_qing_bian_dong"));
    } else {
        ui::pop::show(zq::text("lchar_gou_mai_cheng_gong"));
        if (auto* main = screen<ExchangeUILayer>())
            main->update_FuturesStock();
        else if (auto* futures = screen<ExchangeFuturesLayer>())
            futures->update_Layer(trade.id);
    }
    send_TranMain();
}

void ExchangeLogic::SellBack(const NetModule::tran::TradeReply& trade) {
    if (trade.moved)
        return ui::pop::show(zq::text("lchar_hang_qing_bian_dong"));
    ui::pop::show(zq::text("lchar_chu_shou_cheng_gong"));
    if (auto* futures = screen<ExchangeFuturesLayer>())
        futures->update_Layer(trade.id);
    send_TranMain();
}

void ExchangeLogic::InvestBack() {
    if (auto* investments = screen<ExchangeInvestmentLayer>())
        investments->finish_Invest();
    send_TranMain();
}

void ExchangeLogic::InvestmentlistBack(const NetModule::tran::InvestmentsReply& list) {
    announceMatured(list);
}

void ExchangeLogic::ShopBack() {
    if (auto* shop = screen<ExchangeShopLayer>()) {
        shop->start_TimeScheduler();
        shop->init_GoodsItem();
        shop->update_FuturesStock();
    }
}

void ExchangeLogic::ShopBuyBack() {
    if (auto* shop = screen<ExchangeShopLayer>())
        shop->update_FuturesStock();
}

void ExchangeLogic::MsgBack() {
    if (auto* main = screen<ExchangeUILayer>())
        main->update_MsgListLayer();
}

void ExchangeLogic::MsgListBack() {
    if (auto* main = screen<ExchangeUILayer>())
        main->show_MsgListLayer();
}

} // namespace qm
