#pragma once

#include "frame/base/BaseLayer.h"
#include "rules/NetModule.h"
#include "util/Numbers.h"

#include <array>
#include <vector>

namespace qm {

class Button;
class EditBox;
class FuturesBtn;
class InvestmentListLayer;
class Label;

/// The older investment screen: for each good its price, the shares to invest in and what they would bring, an invest
/// button, and the running investments on demand.
class ExchangeInvestmentLayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Investment"};

    ExchangeInvestmentLayer();

    void show_GetNewInveset(const NetModule::tran::InvestmentsReply& matured, const std::vector<int>& goods);
    /// The chosen good's figures, with its box back at 0.
    void update_Layer();
    /// After an investment: a toast, and the good's picture flies to the details button.
    void finish_Invest();

private:
    struct Column {
        Handle<Label> price;
        Handle<Label> income;
        Handle<EditBox> box;
        Amount num = 0;
    };

    void fun_exit(int tag) override;

    void addColumn(int futureId);
    void changed(int futureId);
    void invest(int futureId);
    void select(int futureId);
    void toggleDetails();
    Column& column(int futureId) { return columns_[static_cast<std::size_t>(futureId - 1)]; }

    std::array<Column, 4> columns_{};
    std::array<Handle<FuturesBtn>, 4> buttons_{};
    int selected_ = 1;
    Handle<Button> btn_Details;
    Handle<InvestmentListLayer> listLayer;
};

} // namespace qm
