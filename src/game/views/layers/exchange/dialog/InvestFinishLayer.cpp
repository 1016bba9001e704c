/*
 * Reports finished investments, one row to a good, with the amount gained and the good's current
 * deal price. The amounts come from the reply given to the constructor, while price and trend are
 * read from the player's data as the rows are made. The constructor builds everything, and both
 * the confirm button and the mask close the popup.
 */
#include "game/views/layers/exchange/dialog/InvestFinishLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/nethandle/ExchangeNetHandle.h"
#include "game/views/layers/exchange/item/GoodSummary.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

constexpr double kFirstRowY = 290;
constexpr double kRowStep = 56;

} // namespace

InvestFinishLayer::InvestFinishLayer(const NetModule::tran::InvestmentsReply& matured, std::vector<int> goods)
    : matured_(matured), mCount(std::move(goods)) {
    addAt<Sprite>(at({86, 408}), "exchange_ui/storehouse.png");
    ui::createLabel({.language = "lchar_tou_zi_wan_cheng",
                     .size = 30,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = at({320, 420}),
                     .parent = this});
    ui::createLabel({.txt = zq::text("lchar_huo_de_zi_yuan") + ":",
                     .size = 22,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = at({60, 340}),
                     .parent = this});
    update_Layer();
}

void InvestFinishLayer::update_Layer() {
    int place = 0;
    for (const int good : mCount) {
        // At most kFuturesGoods rows are made, and further ids are passed over. The place advances
        // only with a row, so no gaps appear.
        if (place < kFuturesGoods)
            create_InvestmentItem(good, matured_.finishNum(good), place++);
    }
    ui::addWindowButton(*this, zq::text("lchar_que_ding"), at({300, 56}), onRelease([this] {
        playEffect(Effect::NormalCommit);
        close_Layer();
    }));
}

void InvestFinishLayer::create_InvestmentItem(int futureId, Amount finished, int place) {
    // Rows run downwards by 56: place 0 is at y 290 and place 3 at 122, which still clears the
    // button at 56.
    const double y = kFirstRowY - place * kRowStep;
    addAt<Sprite>(at({90, y}), goodPicture(futureId)).setScale(0.6);
    ui::createLabel({.txt = zq::text("lchar_chi_cang_liang") + " +" + std::to_string(finished),
                     .size = 22,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = at({140, y}),
                     .parent = this});
    ui::createLabel({.language = "lchar_cheng_jiao_jia",
                     .size = 22,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = at({320, y}),
                     .parent = this});
    addAt<Sprite>(at({420, y}), "common/goldcertificates.png").setScale(0.6);
    const FuturesInfo* good = player().ExchangeMainInfo->good(futureId);
    // A good that the player's data does not know still gets its row, with a price of 0 and a
    // trend of 0.
    const int mixed = good ? good->mixed : 0;
    Label& price = ui::createLabel({.txt = good ? good->dealPrice : 0,
                                    .size = 22,
                                    .color = trendColor(mixed),
                                    .stroke = 1.5,
                                    .anchor = Anchor::left,
                                    .pos = at({440, y}),
                                    .parent = this});
    // The arrows follow the width of the price, so the label has to be made first. A price 50 wide
    // begins at 440 and ends at 490, and the arrows are placed at 500.
    addAt<TrendArrows>(at({450 + price.size().width, y})).show(mixed);
}

} // namespace qm
