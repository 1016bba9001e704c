/*
 * Shows the search for a rival and decides when it is over. A timer calls tick once a second, and
 * both its end and the server's answer go through update_ShakeFindResultBack, which stops the
 * timer first. A fight closes the window at once through close_, while no fight turns it into a
 * message with a usable OK button.
 */
#include "game/views/layers/encounter/FindDialogLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/PVPCombatMainInfo.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

constexpr Size kPanel{556, 300};
constexpr double kCaptionSize = 30;
/// The countdown goes on below 0 for these ticks before it gives up.
constexpr int kLastTick = -2;

} // namespace

FindDialogLayer::FindDialogLayer(std::function<void()> close) : close_(std::move(close)) {
    // Nothing beneath may be used while the search runs, and a tap beside the window does nothing.
    add<Veil>(ui::kDimOpacity).blockTouches();
    Node& window = addAt(kDesignSize.center());
    ui::addWindow(window, ui::kWindowPicture, kPanel);
    // Only the font size is taken from the language entry here; showCount writes the text, because
    // the number has to follow it.
    status_ = ui::createLabel({.size = static_cast<double>(zq::LanguageProperties::get("lchar_pi_pei_zhong").size),
                               .color = COLOR::FONT1,
                               .dimensions = {kPanel.width - 64, 0},
                               .align = Align::Center,
                               .pos = {0, 40},
                               .parent = &window});
    // Shows 10 at once, as the first tick comes only a second later.
    showCount();
    btn_commit_ = &ui::addWindowButton(window, zq::text("lchar_que_ding"), {0, -80}, onRelease([this] {
                                           playEffect(Effect::NormalCommit);
                                           close_();
                                       }),
                                       kCaptionSize);
    btn_commit_->setBright(false);
    btn_commit_->setEnabled(false);
    scheduler_Finding_ = scheduler::scheduleGlobal(
        *this, [this](double) { tick(); }, 1);
}

void FindDialogLayer::showCount() {
    status_->setText(zq::text("lchar_pi_pei_zhong") + std::to_string(passTime_));
}

// Ticks 1 to 10 show 9 down to 0. Ticks 11 and 12 bring passTime_ to -1 and -2 while the label
// stays at 0, which leaves a late answer some time, and tick 13 gives up.
void FindDialogLayer::tick() {
    if (passTime_ <= kLastTick)
        return update_ShakeFindResultBack(PvpFightReply::kNoFight);
    if (--passTime_ >= 0)
        showCount();
}

void FindDialogLayer::update_ShakeFindResultBack(int fightResult) {
    // The id is cleared as it is handed over, since this step can run twice: once for the
    // countdown's end and again for an answer that comes after it.
    scheduler::unscheduleGlobal(std::exchange(scheduler_Finding_, TimerId::None));
    if (fightResult != PvpFightReply::kNoFight)
        return close_();
    status_->setText(zq::text("lchar_mei_you_pi_pei_dao_dui_shou"));
    btn_commit_->setBright(true);
    btn_commit_->setEnabled(true);
}

} // namespace qm
