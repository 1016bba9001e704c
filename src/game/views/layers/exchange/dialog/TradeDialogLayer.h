#pragma once

#include "game/views/layers/exchange/dialog/ExchangePopup.h"
#include "util/Numbers.h"

#include <string_view>

namespace qm {

class Button;
class EditBox;
class Label;
struct FuturesInfo;

/// What the older buy, sale and investment dialogs share: the good that the logic had chosen when the dialog was made,
/// a title, the deal and the average price with the trend, a count box held to the dialog's bound, and a cancel and an
/// action button. The action stays disabled until a count above 0 is confirmed. Before the market has come there is no
/// good, and the action never opens.
class TradeDialogLayer : public ExchangePopup {
protected:
    explicit TradeDialogLayer(std::string_view titleKey);

    /// The largest count that the dialog lets through.
    virtual Amount bound(Amount count) const = 0;
    /// Shows what a count comes to, as it is typed.
    virtual void counted() {}
    /// Shows what a count comes to, once it is confirmed with the return key.
    virtual void showTotals() {}
    virtual void act() = 0;

    /// The dialog's figures start at this height, in the window, going down.
    void addPrices(double top);
    void addCountBox(Vec2 place);
    /// A caption and a value on one line, in the window.
    Label& addFigure(std::string_view key, std::string_view value, Vec2 place, bool priced);

    const FuturesInfo* good_ = nullptr;
    int selectedTag_ = 1;
    Amount count_ = 0;
    Handle<EditBox> box_;
    Handle<Button> action_;

private:
    void changed();
    void update_Layer();
};

/// Entrusted buying of the chosen good for golden tickets, at its average price, at most the market's stock.
class BuyDialogLayer : public TradeDialogLayer {
public:
    BuyDialogLayer();

private:
    Amount bound(Amount count) const override;
    void counted() override;
    void act() override;
    Handle<Label> total_;
};

/// Entrusted selling of the player's holdings of the chosen good, with the total and the fee that it would cost. Each
/// change of the count empties its box again; the confirmed count shows there.
class SellDialogLayer : public TradeDialogLayer {
public:
    SellDialogLayer();

private:
    Amount bound(Amount count) const override;
    void showTotals() override;
    void act() override;
    Amount mNum = 0;
    double mAvePrice = 0;
    double mSumPrice = 0;
    Amount mCounterFee = 0;
    Handle<Label> total_;
    Handle<Label> fee_;
};

/// Investing in units of the chosen good for premium money, within what the daily limit leaves.
class InvestDialogLayer : public TradeDialogLayer {
public:
    InvestDialogLayer();

private:
    Amount bound(Amount count) const override;
    void act() override;
};

} // namespace qm
