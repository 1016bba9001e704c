#pragma once

#include "platform/engine/Node.h"
#include "rules/ExchangeRules.h"
#include "util/Numbers.h"

#include <array>
#include <optional>
#include <string_view>

namespace qm {

class EditBox;
class GoodSummary;
class Label;
class Sprite;

/// The main screen's trading panel: the figures of the chosen good and three orders, to buy, to sell and to invest,
/// each with a count, its total and a button that asks for confirmation. What is sent is what the confirmation showed.
class ExchangeDuelLayer : public Node {
public:
    static constexpr Size kSize{640, 520};

    enum class Order { Buy, Sell, Invest };

    ExchangeDuelLayer();

    /// Shows the good that the logic has chosen, and sets every count back to 0. A mode once given (1: the units under
    /// investment in place of the holdings) holds for every later refresh.
    void init(std::optional<int> mode = {});

    /// Shows the figures again, as the records now have them, and keeps the counts.
    void showFigures();

    void update_Duel_Buy() { updateTotal(Order::Buy); }
    void update_Duel_Sell() { updateTotal(Order::Sell); }
    void update_Duel_Invest() { updateTotal(Order::Invest); }

    /// What a count box makes of its text: 0 for one that is no number or not above 0, one less than the most
    /// above it.
    static std::string clampedText(std::string_view text);

private:
    struct Row {
        Handle<EditBox> box;
        Amount count = 0;
        Handle<Label> total;
        Handle<Label> expected; ///< Only the investment's.
    };

    void initEdit();
    void initBtn();
    void addRow(Order order, double y);
    void addInvestPrice(double y);
    void edited(Order order);
    void updateTotal(Order order);
    Amount unitPrice(Order order) const;
    void confirm(Order order);

    Row& row(Order order) { return rows_[static_cast<std::size_t>(order)]; }

    std::optional<int> pType;
    int mFutureId = 0;
    Amount mDealPrice = 0;
    Handle<Sprite> img_Icon;
    Handle<Sprite> img_1_invest;
    Handle<GoodSummary> summary_;
    std::array<Row, 3> rows_{};
    bool built_ = false;
    bool editing_ = false;
};

} // namespace qm
