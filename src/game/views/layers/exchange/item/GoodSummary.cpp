/*
 * Holds the shared look of a good's trend, as a colour, a picture and a stack of arrows, and the
 * plate that shows its market figures. GoodSummary makes its rows once with placeholder values,
 * and show fills them from a FuturesInfo and, in the invested mode, from the player's investments.
 * The arrows are rebuilt at each show and stand beside the price, whose width changes with its
 * digits.
 */
#include "game/views/layers/exchange/item/GoodSummary.h"

#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "util/Format.h"
#include "util/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace qm {
namespace {

constexpr double kRowHeight = 40;
constexpr double kCaptionX = 20;
constexpr double kValueX = 150;
constexpr double kArrowGap = 7;
constexpr char kTicket[] = "common/goldcertificates.png";

} // namespace

Color trendColor(int mixed) {
    return mixed > 0 ? Color{255, 0, 0} : mixed < 0 ? Color{0, 255, 0} : Color::white();
}

std::string goodPicture(int futureId) {
    static constexpr const char* kStems[] = {"wool", "iron", "cereal", "coal"};
    // Id 4 reads the last stem, "coal", and an id such as 0 or 9 falls back to the first. The
    // check protects the table only while kFuturesGoods is at most 4.
    const bool known = futureId >= 1 && futureId <= kFuturesGoods;
    return formatText("exchange_ui/%s.png", kStems[known ? futureId - 1 : 0]);
}

void TrendArrows::show(int mixed) {
    removeAllChildren();
    // The sign chooses only the picture and the size sets the number, capped at three: a trend of
    // -5 gives three down arrows. At 0 the loop adds nothing, and the old arrows are already gone.
    const int count = std::min(std::abs(mixed), 3);
    // Centred, three arrows stand at -7, 0 and 7 and two at -3.5 and 3.5; dividing by 2.0 keeps
    // that half step. Stacked upward, two stand at 0 and 7.
    const double lowest = stack_ == Stack::Centred ? -(count - 1) / 2.0 : 0;
    for (int arrow = 0; arrow < count; ++arrow)
        addAt<Sprite>(Vec2(0, (lowest + arrow) * kArrowGap), mixed > 0 ? "exchange_ui/up.png" : "exchange_ui/down.png");
}

GoodSummary::GoodSummary() {
    setSize(kSize);
    addAt<ImageView>(kSize.center(), "exchange_ui/figures_bg.png");
    lbl_RetPrice = addFigure(1, "lchar_cheng_jiao_jia", true);
    // The horizontal place is provisional, as show moves the arrows to the end of the price.
    tb_UpDownImg = addAt<TrendArrows>(Vec2(kValueX + 110, kSize.height - 26));
    lbl_AvgPrice = addFigure(2, "lchar_ping_jun_jia", true);
    lbl_TranNum = addFigure(3, "lchar_ku_cun_liang", false);
    lbl_Count = addFigure(4, "lchar_chi_cang_liang", false, &lbl_chi_cang_liang);
}

Label& GoodSummary::addFigure(int row, std::string_view captionKey, bool priced, Handle<Label>* caption) {
    // Rows count from 1 at the top, so on a plate 172 high the four rows lie at 146, 106, 66 and
    // 26.
    const double y = kSize.height - 26 - (row - 1) * kRowHeight;
    Label& title = ui::createLabel({.txt = zq::text(captionKey) + "：",
                                    .size = 22,
                                    .color = COLOR::FONT7,
                                    .anchor = Anchor::left,
                                    .pos = {kCaptionX, y},
                                    .parent = this});
    // Only a caller that has to change the caption later asks for it; here that is the holdings
    // row, whose caption depends on the mode.
    if (caption)
        *caption = title;
    if (priced)
        addAt<Sprite>(Vec2(kValueX - 18, y), kTicket).setScale(0.6);
    return ui::createLabel({.txt = "0", .size = 24, .anchor = Anchor::left, .pos = {kValueX, y}, .parent = this});
}

void GoodSummary::show(const FuturesInfo& good, bool invested) {
    lbl_RetPrice->setText(std::to_string(good.dealPrice));
    lbl_RetPrice->setColor(trendColor(good.mixed));
    // The new price text has to be set before this, because the arrows stand 14 points past its
    // measured width.
    tb_UpDownImg->setPositionX(kValueX + lbl_RetPrice->size().width + 14);
    tb_UpDownImg->show(good.mixed);
    lbl_AvgPrice->setText(formatText("%.2f", good.avePrice));
    lbl_TranNum->setText(std::to_string(good.stock));
    const ExchangeMainInfo& exchange = *player().ExchangeMainInfo;
    const bool known = exchange.investState.has(good.futureId);
    lbl_Count->setText(std::to_string(invested && known ? exchange.investState[good.futureId].inNum : good.num));
    lbl_chi_cang_liang->setText(zq::text(invested ? "lchar_tou_zi_liang" : "lchar_chi_cang_liang") + "：");
}

} // namespace qm
