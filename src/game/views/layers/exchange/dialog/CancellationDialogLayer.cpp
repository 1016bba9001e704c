/*
 * Lists the player's open sale orders and cancels the highlighted one through ExchangeLogic. The
 * list reports its cells by events under its name, and the handlers here fill a cell or move the
 * highlight. What the highlight stands for is kept as a cell id in the logic's
 * selectedIndex_Cancellation, which undo turns into an order's id when the button is pressed.
 */
#include "game/views/layers/exchange/dialog/CancellationDialogLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/exchange/ExchangeScrollLayer.h"
#include "game/views/layers/exchange/item/OrderListItems.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

/// The first and the last of the list's seven cells, at whose place a highlight gives way to the next.
constexpr int kFirstCell = 0, kLastCell = 6;

const std::vector<TransactionInfo>& orders() {
    return player().ExchangeMainInfo->UndoListInfos;
}

} // namespace

CancellationDialogLayer::CancellationDialogLayer() {
    constexpr const char* kHeadings[] = {"lchar_pin_zhong", "lchar_shu_liang", "lchar_wei_tuo_mai_chu_jia_ge",
                                         "lchar_jie_suan_jia"};
    for (int column = 0; column < 4; ++column) {
        ui::createLabel({.language = kHeadings[column],
                         .size = 20,
                         .color = COLOR::FONT1,
                         .maxWidth = 110,
                         .pos = at({70 + 57.5 + column * 115.0, 400}),
                         .parent = this});
    }
    ZoomScrollListener& listeners = ZoomScrollListener::fun_Instance();
    // The listeners are registered before the list is made, so that no cell is created unheard.
    listeners.fun_regListener("Cancellation.create", *this,
                              [this](ui::ZoomItem& cell) { fun_onScrollItemCreate(cell); });
    listeners.fun_regListener("Cancellation.select", *this,
                              [this](ui::ZoomItem& cell) { fun_onScrollItemSelect(cell); });
    listeners.fun_regListener("Cancellation.click", *this, [this](ui::ZoomItem& cell) { fun_onScrollItemClick(cell); });
    list_ = addAt<ExchangeScrollLayer>(at({70, 170}), ExchangeScrollLayer::Kind::Cancellation);
    list_->fun_initialize_CancellationList(0);
    ui::addWindowButton(*this, zq::text("lchar_che_dan"), at({300, 80}), onRelease([this] { undo(); }));
}

void CancellationDialogLayer::fun_onScrollItemCreate(ui::ZoomItem& cell) {
    // Cell ids count from 1 and orders from 0. With two orders, cell 2 shows orders()[1] and cell
    // 3 is marked empty.
    if (cell.id() > std::ssize(orders())) {
        cell.isEmpty(true);
        return;
    }
    cell.isEmpty(false);
    // The first row starts out highlighted, so undo has an order to act on without a tap.
    if (cell.id() == 1)
        selected_ListItem(cell, false);
    cell.add<CancellationListItem>(orders()[static_cast<std::size_t>(cell.id() - 1)]);
}

void CancellationDialogLayer::fun_onScrollItemSelect(ui::ZoomItem& cell) {
    playEffect(Effect::NormalCommit);
    selected_ListItem(cell, false);
}

void CancellationDialogLayer::fun_onScrollItemClick(ui::ZoomItem& cell) {
    playEffect(Effect::NormalCommit);
    selected_ListItem(cell, true);
}

// A tap always moves the highlight. A selection by scrolling moves it only when there is none yet
// or when the cell that holds it stands at index 0 or 6; held at index 3, it stays and the stored
// id does not change.
void CancellationDialogLayer::selected_ListItem(ui::ZoomItem& cell, bool tapped) {
    if (selectedImg) {
        const auto* held = dynamic_cast<const ui::ZoomItem*>(selectedImg->parent());
        const bool atAnEnd = held && (held->index() == kFirstCell || held->index() == kLastCell);
        if (!tapped && !atAnEnd)
            return;
        selectedImg->removeFromParent();
    }
    selectedImg = cell.addAt<Sprite>(cell.size().center(), "exchange_ui/t_select1.png");
    logic<ExchangeLogic>().selectedIndex_Cancellation = cell.id();
}

void CancellationDialogLayer::undo() {
    const int index = logic<ExchangeLogic>().selectedIndex_Cancellation;
    // With no orders, or with an id beyond the end of the list, nothing is sent.
    if (index >= 1 && index <= std::ssize(orders()))
        logic<ExchangeLogic>().send_Undo(orders()[static_cast<std::size_t>(index - 1)].id);
}

} // namespace qm
