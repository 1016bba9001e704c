#pragma once

#include "frame/base/BaseLogic.h"
#include "platform/core/Handle.h"
#include "util/Numbers.h"

namespace qm {

class BaseLayer;
class ShopSlot;

/// The exchange: makes its main screen and its shop, checks and sends every `tran` request, and hands each reply to the
/// screen that it made last. A screen that has gone, or that lacks the operation, leaves the reply to the records.
class ExchangeLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::EXCHANGE;

    /// The `isRefresh` of a shop request.
    enum class Renewal { Due = 0, Paid = 1 };

    /// The exchange screen made last: the main screen or the shop.
    Handle<BaseLayer> layer;
    /// The good chosen on the main screen, 1 to 4.
    int selectedTag = 1;
    /// The row of the open order that the cancellation dialog highlights, from 1.
    int selectedIndex_Cancellation = 0;

    ExchangeLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;

    SentRequest send_TranMain();
    void send_TranList();
    void send_BuyList(int position);
    void send_UndoList();
    void send_Undo(std::int64_t id);
    /// Refused here with a toast when the tickets fall short of `price` x `num`.
    void send_Buy(int futureId, Amount price, Amount num);
    void send_Sell(int id, Amount price, Amount num);
    void send_Shop(Renewal isRefresh);
    /// The slot shows that its goods are sold out once they are bought.
    void send_Shop_Buy(std::int64_t id, ShopSlot& slot);
    /// Refused here when the coins fall short of the price of a piece of intelligence.
    void send_Msg();
    void send_Investmentlist(int type);
    /// Refused here when the premium money falls short of `num` x the price of a unit.
    void send_Invest(int futureId, Amount num);
    void send_MsgList();

private:
    template <class Screen>
    Screen* screen() const;

    /// Opens the popup of matured goods on a screen that has one.
    void announceMatured(const NetModule::tran::InvestmentsReply& investments);
    void MainBack(const NetModule::tran::MainReply& main);
    void UndoBack();
    void BuyBack(const NetModule::tran::TradeReply& trade);
    void SellBack(const NetModule::tran::TradeReply& trade);
    void InvestBack();
    void InvestmentlistBack(const NetModule::tran::InvestmentsReply& list);
    void ShopBack();
    void ShopBuyBack();
    void MsgBack();
    void MsgListBack();
};

} // namespace qm
