/*
 * Shows one good's investments as rows and refreshes their countdowns twice a second. update_Layer
 * discards the rows and builds them again from the player's list, while tick only rewrites the
 * texts of existing rows. When a tick finds an investment whose time is up, it has the player's
 * data finish it, rebuilds the rows and then calls onMatured. The layer should be taken down
 * through close_Layer, which also ends the timer.
 */
#include "game/views/layers/exchange/InvestmentListLayer.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/native/ui/Toast.h"
#include "util/LocalTime.h"

#include <algorithm>
#include <optional>

namespace qm {
namespace {

constexpr double kRowHeight = 44;
/// A countdown shows the whole minutes left and one more, so that it reaches "00:01" and not "00:00".
constexpr int kShownMinute = 60;
constexpr double kTick = 0.5;

const ExchangeMainInfo& exchange() {
    return *player().ExchangeMainInfo;
}

std::string countdown(std::int64_t remaining) {
    return LocalTime::parse_SecToTime(static_cast<double>(remaining + kShownMinute), 2).value_or("");
}

} // namespace

// An unknown tag becomes 1, so tag_ is a valid index before update_Layer first uses it.
InvestmentListLayer::InvestmentListLayer(int tag) : tag_((tag >= 1 && tag <= kFuturesGoods) ? tag : 1) {
    setSize(kSize);
    scroll = add<ScrollView>(kSize);
    scroll->setBounce(true);
    update_Layer();
}

// The default of 0 is outside the range of goods and therefore keeps the current one.
void InvestmentListLayer::update_Layer(int tag) {
    if ((tag >= 1 && tag <= kFuturesGoods))
        tag_ = tag;
    scroll->content().removeAllChildren();
    // The labels went with the removed children, so their handles must go too.
    mInvestmentItems.clear();
    const auto& investments = exchange().InvestmentList[tag_];
    // An investment at most a minute overdue still has a row, which the next tick takes away.
    const auto shown = std::ranges::count_if(
        investments, [](const InvestmentInfo& investment) { return investment.remaining() + kShownMinute > 0; });
    // Four rows of 44 fill the 176 of the view exactly; a fifth makes the content 220 high and
    // lets it scroll.
    scroll->setContentSize({kSize.width, std::max(kSize.height, static_cast<double>(shown) * kRowHeight)});
    int place = 0;
    for (const InvestmentInfo& investment : investments) {
        if (investment.remaining() + kShownMinute > 0)
            addRow(investment.investmentId, investment.num, investment.remaining(), place++);
    }
    scroll->jumpToTop();
    // Later refills find the timer running and leave it alone; a second one would double the
    // ticks.
    if (schedulerTime == TimerId::None)
        schedulerTime = scheduler::scheduleGlobal(
            *this, [this](double) { tick(); }, kTick);
}

void InvestmentListLayer::addRow(std::int64_t investmentId, std::int64_t num, std::int64_t remaining, int place) {
    // Rows are placed from the top down, so the content size must be set first. In content of 220,
    // place 0 is at y 176 and place 4 at 0.
    Node& row = scroll->content().addAt<Node>(Vec2(0, scroll->content().size().height - (place + 1) * kRowHeight));
    row.addAt<Sprite>(Vec2(kSize.width / 2, 0), "exchange_ui/lines.png");
    Label& caption = ui::createLabel({.language = "lchar_huo_de_shu_liang",
                                      .size = 20,
                                      .color = COLOR::YELLOW,
                                      .stroke = 1.5,
                                      .anchor = Anchor::left,
                                      .pos = {16, kRowHeight / 2},
                                      .parent = &row});
    ui::createLabel({.txt = num,
                     .size = 20,
                     .stroke = 1.5,
                     .anchor = Anchor::left,
                     .pos = {24 + caption.size().width, kRowHeight / 2},
                     .parent = &row});
    row.addAt<Sprite>(Vec2(300, kRowHeight / 2), "combat_ui/timer_bg.png");
    row.addAt<Sprite>(Vec2(262, kRowHeight / 2), "combat_ui/timer_icon.png").setScale(0.7);
    Label& time = ui::createLabel(
        {.txt = countdown(remaining), .size = 20, .color = COLOR::FONT7, .pos = {312, kRowHeight / 2}, .parent = &row});
    mInvestmentItems.push_back({investmentId, time});
}

// The walk only notes the id, and the list is changed after it has ended. Three investments that
// are due together are therefore finished over three ticks, half a second apart.
void InvestmentListLayer::tick() {
    std::optional<std::int64_t> matured;
    // One investment matures a tick; those after it read the clock at the next.
    player().ExchangeMainInfo->readInvestmentClocks(tag_, [&](const InvestmentInfo& investment) {
        if (investment.remaining() <= 0) {
            matured = investment.investmentId;
            return false;
        }
        const auto row = std::ranges::find(mInvestmentItems, investment.investmentId, &Row::investmentId);
        if (row != mInvestmentItems.end() && row->lbl_Time)
            row->lbl_Time->setText(countdown(investment.remaining()));
        return true;
    });
    if (!matured)
        return;
    ui::pop::show(zq::text("exchange.invest.earned"));
    player().ExchangeMainInfo->finish_Invest(tag_, *matured);
    // The rows are rebuilt before onMatured runs, so the callback finds this list already up to
    // date.
    update_Layer();
    if (onMatured)
        onMatured();
}

void InvestmentListLayer::close_Layer() {
    // The timer's callback uses this layer, so it is stopped before the layer is removed.
    scheduler::unscheduleGlobal(schedulerTime);
    removeFromParent();
}

} // namespace qm
