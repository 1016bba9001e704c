/*
 * Stacks the skill rows under a line with the player's skill points, and keeps that line current
 * with a timer that fires once a second. The points line must exist before the first refresh,
 * which writes into its labels. The rows stay empty until fun_Refresh hands them a card. When a
 * row reports a raised skill, the points line is refreshed first and then the owner's callback
 * runs. Dialogs are opened on the parent, so the layer must be attached before the buy button is
 * used.
 */
#include "game/views/layers/train/CardSkillLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/TrainLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/train/CardSkillItem.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "rules/PlayerRules.h"
#include "util/LocalTime.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double kPointsY = 448;
constexpr Vec2 kFirstRow{272, 370};
constexpr double kRowStep = 101;
constexpr int kMinutesAndSeconds = 3;

} // namespace

CardSkillLayer::CardSkillLayer(const std::function<void()>& onRaised) : TrainPanel(zq::text("card.info.skill")) {
    addPointsLine();
    // Positions start at 1 because they index the card's skills. Position 1 stands at y 370 and
    // position 4 at 370 - 3 * 101 = 67.
    for (int position = 1; position <= kCardSkills; ++position) {
        // The lambda holds its own copy of onRaised, so the caller's function need not outlive the
        // constructor.
        rows_[position] =
            addAt<CardSkillItem>(kFirstRow - Vec2(0, (position - 1) * kRowStep), position, [this, onRaised] {
                refreshPerCoolingTime();
                onRaised();
            });
    }
    // The first paint shows the full time left; the ticks that follow show one second less.
    refreshPerCoolingTime(false);
    scheduler::scheduleGlobal(
        *this, [this](double) { refreshPerCoolingTime(); }, 1);
}

void CardSkillLayer::addPointsLine() {
    const auto addText = [this](std::string_view text, Color color, Vec2 anchor, double x) -> Label& {
        return ui::createLabel(
            {.txt = text, .size = 22, .color = color, .anchor = anchor, .pos = {x, kPointsY}, .parent = this});
    };
    addText(zq::text("card.skill.points"), COLOR::FONT1, Anchor::right, 268);
    points_ = addText("", COLOR::FONT2, Anchor::center, 282);
    pointsStatus_ = addText("", COLOR::FONT5, Anchor::left, 304);
    btnBuy_ =
        ui::createButton({.norPic = "top_ui/plus_n.png", .pressZoom = true, .pos = {416, kPointsY}, .parent = this},
                         onRelease([this] { offerPoints(); }));
    btnBuy_->setName("buyPoints");
}

void CardSkillLayer::fun_Refresh(const CardInfo& card) {
    for (const Handle<CardSkillItem>& row : rows_)
        row->update_UI(card);
}

void CardSkillLayer::refreshPerCoolingTime(bool onTick) {
    // Must run before the fields are read, so that the count and the due time below are the
    // updated ones.
    userInfo().refreshSkillPoints();
    const UserInfo& user = userInfo();
    // With skillTime 1000 and the clock at 940, the first paint shows 60 seconds and a tick shows
    // 59. A due time already past gives 0 rather than a negative time.
    const std::int64_t due = user.skillTime - (onTick ? 1 : 0);
    const auto secondsLeft = static_cast<double>(std::max<std::int64_t>(due - nowSeconds(), 0));
    points_->setText(user.skillNum);
    pointsStatus_->setText(user.skillNum >= skillPointCap(staticData(), user.vipLevel)
                               ? zq::text("card.skill.points_full")
                               : "(" + convertSecondToTime(secondsLeft, kMinutesAndSeconds) + ")");
    // Points are on offer only once none are left.
    btnBuy_->setVisible(user.skillNum <= 0);
}

// A player without a VIP level is shown the VIP dialog, whose callback opens the "Gold" screen.
// Others are asked to confirm a price that depends on how many times they have bought, skillBuy.
void CardSkillLayer::offerPoints() {
    playEffect(Effect::NormalCommit);
    const UserInfo& user = userInfo();
    if (user.vipLevel <= 0) {
        parent()
            ->addChild(std::make_unique<VipBuyConfirmLayer>(), TrainPlace::confirmZ)
            .initLayer(VipAllowance::SkillPoints, [] { rootContainer().fun_Show("Gold"); });
        return;
    }
    askToConfirm(*parent(),
                 ui::textOf("card.skill.points_offer", skillPointPrice(staticData(), user.skillBuy), user.skillBuy),
                 &TrainLogic::fun_CardSkillBuy);
}

} // namespace qm
