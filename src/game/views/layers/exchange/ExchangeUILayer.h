#pragma once

#include "frame/base/BaseLayer.h"
#include "rules/NetModule.h"

#include <array>
#include <vector>

namespace qm {

class Button;
class ExchangeDuelLayer;
class ExchangeInfoLayer;
class MsgListLayer;
class TicketBalance;

/// The exchange's main screen: the ticket balance, the good tabs on the info panel, the trading panel in its place on
/// demand, and the buttons for intelligence, the rules and the shop. The panels come with the first market reply.
class ExchangeUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "ExchangeUI"};

    ExchangeUILayer();

    /// The host of the trading panel's confirmations, above the buttons.
    Handle<Node> DialogLayer;

    void update_InfoLayer();
    void update_FuturesStock();
    /// Both panels show the figures again, and keep their counts.
    void showFigures();
    void show_GetNewInveset(const NetModule::tran::InvestmentsReply& matured, const std::vector<int>& goods);
    void show_MsgListLayer();
    void update_MsgListLayer();
    void show_NeedMoneyDialog();
    void show_NeedGoldDialog();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void addToggle();
    void addButtons();
    void addTabs();
    void flipPanels();
    void selectTab(int tag);
    void showRules();

    Handle<Node> BtnLayer;
    Handle<ExchangeInfoLayer> InfoLayer;
    Handle<ExchangeDuelLayer> DuelLayer;
    Handle<Button> btn_ToDuel;
    Handle<Button> btn_ToInfo;
    std::array<Handle<Button>, 4> tb_TrendBtn{};
    Handle<TicketBalance> lbl_FuturesStock;
    Handle<MsgListLayer> mMsgListLayer;
};

} // namespace qm
