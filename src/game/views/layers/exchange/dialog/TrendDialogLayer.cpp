/*
 * Shows one good's figures in two columns of three above a plate with its price line. Everything
 * is built in the constructor from the TrendInfo passed in, and the dialog keeps no reference to
 * it, so later changes to that record do not show here. Figures that depend on the player's own
 * holding fall back to dashes when there is none.
 */
#include "game/views/layers/exchange/dialog/TrendDialogLayer.h"

#include "frame/managers/NewerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/exchange/ExchangeRecords.h"
#include "game/views/layers/exchange/item/TrendLineLayer.h"

namespace qm {
namespace {

constexpr double kLeftColumn = 60, kRightColumn = 330;
constexpr double kFirstRow = 360, kRowStep = 40;
constexpr Vec2 kChart{300, 110};

} // namespace

TrendDialogLayer::TrendDialogLayer(const TrendInfo& trend) {
    ui::createLabel({.txt = ui::textOf("exchange.trend.title", trend.name),
                     .size = 30,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = at({300, 430}),
                     .parent = this});
    // myFuture is null when the trend has no record of the player's own for this good. The average
    // cost then stays empty and the holdings read "--".
    const std::string avgPrice = trend.myFuture ? trend.myFuture->avgPrice() : "";
    const std::string held = trend.myFuture ? std::to_string(trend.myFuture->num) : "--";
    addFigure("lchar_jie_suan_jia", std::to_string(trend.retPrice), {kLeftColumn, kFirstRow});
    addFigure("lchar_jiao_yi_liang", std::to_string(trend.tranNum), {kLeftColumn, kFirstRow - kRowStep});
    // The emptiness test covers two cases at once: no record of the player's, and a record whose
    // avgPrice gives no text.
    addFigure("lchar_ping_jun_cheng_ben", avgPrice.empty() ? "--" : avgPrice, {kLeftColumn, kFirstRow - 2 * kRowStep});
    addFigure("lchar_zhang_die", std::to_string(trend.upDown), {kRightColumn, kFirstRow});
    addFigure("lchar_chi_cang_liang", held, {kRightColumn, kFirstRow - kRowStep});
    addFigure("lchar_kai_pan_jia", std::to_string(trend.startPrice), {kRightColumn, kFirstRow - 2 * kRowStep});
    ui::createNineSlice({.pic = "exchange_ui/figures_bg.png", .size = {520, 190}, .pos = at(kChart), .parent = this});
    // The line layer is shifted from the plate's place by half the plot's size, and by 20 points
    // more to the left.
    addAt<TrendLineLayer>(at(kChart) - Vec2(TrendLineLayer::kPlot.width / 2 + 20, TrendLineLayer::kPlot.height / 2),
                          trend.trendVal);
}

// The value follows its own caption at a gap of 8 points, measured from the caption's real width.
// The caption therefore has to be made first, and values in one column need not line up.
void TrendDialogLayer::addFigure(std::string_view key, const std::string& value, Vec2 pos) {
    Label& caption = ui::createLabel({.txt = zq::text(key) + ":",
                                      .size = 22,
                                      .color = COLOR::FONT1,
                                      .anchor = Anchor::left,
                                      .pos = at(pos),
                                      .parent = this});
    ui::createLabel({.txt = value,
                     .size = 22,
                     .color = COLOR::FONT2,
                     .anchor = Anchor::left,
                     .pos = at(pos + Vec2(caption.size().width + 8, 0)),
                     .parent = this});
}

// Overrides the popup's hook to ask the tutorial for its HeroBadge step; nothing else in this
// dialog starts that step.
void TrendDialogLayer::closedByMask() {
    tutorial().show_newer({TutorialStep::HeroBadge});
}

} // namespace qm
