/*
 * Lays out rows of label and value on a frame and fills them from the user's data and the energy
 * clock. Refreshing sets the texts and picks one of two layouts, for full energy or for counting;
 * peeking only fades the panel in and out. The two do not depend on each other, so texts can
 * change while it is hidden.
 */
#include "game/views/layers/menu/EnergyPanel.h"

#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/home/EnergyClock.h"
#include "util/LocalTime.h"

namespace qm {
namespace {

constexpr Size kCountingSize{180, 125};
constexpr Size kFullSize{180, 102};
constexpr double kTextReach = 76;
constexpr double kFirstLine = -28;
constexpr double kLineStep = 23;
constexpr double kFontSize = 14;
constexpr double kFadeSeconds = 0.5;
constexpr double kShownSeconds = 4.5;
constexpr int kWithHours = 1;

double heightOf(int line) {
    return kFirstLine - kLineStep * line;
}

} // namespace

EnergyPanel::EnergyPanel() {
    // The rows and the frame are children, and fade with the panel only through this.
    setCascadeOpacity(true);
    setOpacity(0);
    background_ = ui::createNineSlice(
        {.pic = "top_ui/recover_bg.png", .size = kCountingSize, .anchor = Anchor::top, .parent = this});
    buyCount_ = addRow("energy.buycount", 0);
    nextTime_ = addRow("energy.next", 1);
    enough_ = addRow("energy.enough", 1);
    allTime_ = addRow("energy.all", 2);
    systemTime_ = addRow("energy.systime", 3);
}

EnergyPanel::Row EnergyPanel::addRow(std::string_view textKey, int line) {
    Node& row = addAt({0, heightOf(line)});
    ui::createLabel(
        {.language = textKey, .size = kFontSize, .anchor = Anchor::left, .pos = {-kTextReach, 0}, .parent = &row});
    return {row, ui::createLabel({.size = kFontSize,
                                  .color = COLOR::FONT7,
                                  .anchor = Anchor::right,
                                  .pos = {kTextReach, 0},
                                  .parent = &row})};
}

void EnergyPanel::peek() {
    // A second peek drops the rest of the first, whose fade-out would otherwise cut it short.
    stopAllActions();
    run(act::sequence({act::fadeIn(kFadeSeconds), act::delay(kShownSeconds), act::fadeOut(kFadeSeconds)}));
}

void EnergyPanel::refresh(const EnergyClock& clock) {
    const UserInfo& user = userInfo();
    // Energy above the limit makes this negative, which counts as full and shows both times as
    // zero.
    const int missing = user.energyLimit - user.energy;
    buyCount_.value->setText(formatText("%d/%d", user.energyResetNum, user.dailyEnergyPurchases()));
    nextTime_.value->setText(convertSecondToTime(missing > 0 ? clock.countdown() : 0, kWithHours));
    allTime_.value->setText(convertSecondToTime(missing > 0 ? clock.secondsFor(missing) : 0, kWithHours));
    systemTime_.value->setText(LocalTime(clock.reading()).getTimeStr());
    showEnergyShowLayerStatus(missing <= 0);
}

void EnergyPanel::showEnergyShowLayerStatus(bool full) {
    background_->setSize(full ? kFullSize : kCountingSize);
    enough_.node->setVisible(full);
    nextTime_.node->setVisible(!full);
    allTime_.node->setVisible(!full);
    systemTime_.node->setPositionY(heightOf(full ? 2 : 3));
}

} // namespace qm
