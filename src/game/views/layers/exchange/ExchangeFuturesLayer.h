#pragma once

#include "frame/base/BaseLayer.h"
#include "platform/core/Timers.h"

#include <array>

namespace qm {

class Button;
class ExchangeTrendMsgLayer;
class FuturesBtn;
class Label;
class TicketBalance;
class TradeDialogLayer;

/// The older futures screen: the four goods' prices, stock and holdings, the buy and sale dialogs, the balance, and the
/// intelligence offer, which waits while the day's pieces are sold out.
class ExchangeFuturesLayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Futures"};

    ExchangeFuturesLayer();

    /// The countdown, the intelligence button and the balance as the records have them; with the good of a trade, its
    /// holdings too.
    void update_Layer(int futureId = 0);
    /// Closes the buy dialog that the screen opened, if any.
    void remove_Dialog();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void addColumns();
    void addIntelligence();
    void select(FuturesBtn& chosen);
    void openDialog(bool buying);
    void show_TrendMsgLayer();
    std::int64_t remaining() const;
    void tick();

    std::array<Handle<Label>, 4> lblPrice{};
    std::array<Handle<Label>, 4> lblStock{};
    std::array<Handle<Label>, 4> lblHoldings{};
    std::array<Handle<FuturesBtn>, 4> buttons_{};
    Handle<TicketBalance> lbl_FuturesStock;
    Handle<Button> btn_Msg;
    Handle<Node> countdownBox_;
    Handle<Label> lbl_Countdown;
    Handle<TradeDialogLayer> mBuyDialogLayer;
    Handle<TradeDialogLayer> mSellDialogLayer;
    /// While it is open, the button opens no second one.
    Handle<ExchangeTrendMsgLayer> mTrendMsgLayer;
    TimerId countdown_ = TimerId::None;
    bool counting_ = false;
};

} // namespace qm
