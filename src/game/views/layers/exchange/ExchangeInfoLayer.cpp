/*
 * Shows the icon, the figures and the running investments of the good that the exchange logic has
 * chosen, looking that good up afresh on each call. The first init that finds a good builds the
 * investment list, and later ones hand their good to the same list; showFigures redraws the
 * figures alone.
 */
#include "game/views/layers/exchange/ExchangeInfoLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/exchange/ExchangeUILayer.h"
#include "game/views/layers/exchange/InvestmentListLayer.h"
#include "game/views/layers/exchange/item/GoodSummary.h"

namespace qm {
namespace {

constexpr Vec2 kIcon{120, 300};
constexpr Vec2 kSummary{228, 214};
constexpr Vec2 kInvestmentsTitle{120, 150};
constexpr Vec2 kList{220, 24};

} // namespace

ExchangeInfoLayer::ExchangeInfoLayer() {
    setSize(kSize);
    addAt<ImageView>(kSize.center(), "exchange_ui/panel_bg.png");
    // The first good's picture only fills the place until init sets the chosen one's.
    img_Icon = addAt<Sprite>(kIcon, goodPicture(1));
    img_Icon->setScale(1.3);
    summary_ = addAt<GoodSummary>(kSummary);
    addAt<Sprite>(kInvestmentsTitle, "exchange_ui/investment.png");
}

void ExchangeInfoLayer::init(std::optional<int> mode) {
    if (mode)
        pType = mode;
    // Without a good in the records the panel keeps what it shows, though a mode given with the
    // call has already been taken in.
    const FuturesInfo* good = shownGood();
    if (!good)
        return;
    img_Icon->setPicture(goodPicture(good->futureId));
    showFigures();
    if (listLayer) {
        listLayer->update_Layer(good->futureId);
        return;
    }
    listLayer = addAt<InvestmentListLayer>(kList, good->futureId);
    // The screen is looked up when investments mature and not kept, as the logic may hold another
    // layer or none by then; the cast then gives null and nothing is done.
    listLayer->onMatured = [] {
        if (auto* screen = dynamic_cast<ExchangeUILayer*>(logic<ExchangeLogic>().layer.get()))
            screen->showFigures();
    };
}

const FuturesInfo* ExchangeInfoLayer::shownGood() const {
    return player().ExchangeMainInfo->good(logic<ExchangeLogic>().selectedTag);
}

void ExchangeInfoLayer::showFigures() {
    // A mode that was never given does not equal 1, so the holdings are shown by default.
    if (const FuturesInfo* good = shownGood())
        summary_->show(*good, pType == 1);
}

void ExchangeInfoLayer::close_Layer() {
    if (listLayer)
        listLayer->close_Layer();
}

} // namespace qm
