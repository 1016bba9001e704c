/*
 * Shows a spin's prizes over a veil, one cell after another. step_ShowItems sends a cell to its
 * place, arrived starts the next one, at once or after a hero's own dialog, and the reveal of the
 * last cell sets off finishSoon. A second later enableTouchClose calls onShown_ and lets a tap
 * close the layer.
 */
#include "game/views/layers/lottery/LotteryResultLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/lottery/SlotIcon.h"
#include "game/views/layers/lottery/SlotItem.h"
#include "game/views/layers/train/CardFragmentGet.h"
#include "game/views/public/node/IconNode.h"
#include "platform/engine/nodes/Shapes.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kMaskOpacity = 200;
constexpr Vec2 kHeaderPlace{480, 508};
constexpr Vec2 kSource{480, 300};
constexpr Vec2 kCentre{480, 320};
constexpr Numbered<Vec2, 9> kRing{
    {{{405, 400}, {275, 385}, {145, 335}, {280, 245}, {480, 215}, {680, 245}, {815, 335}, {685, 385}, {555, 400}}}};
constexpr int kTipZ = 11;
/// A prize to the left of this has its tip on the right.
constexpr double kTipSideLimit = 400;
constexpr Vec2 kTipOnRight{305, 35};
constexpr Vec2 kTipOnLeft{-30, 35};

} // namespace

LotteryResultLayer::LotteryResultLayer(std::vector<Prize> prizes, std::function<void()> onShown)
    : prizes_(std::move(prizes)), onShown_(std::move(onShown)) {
    add<Veil>(kMaskOpacity).blockTouches().ended = [this](const Touch&) {
        if (touchEnable) {
            playEffect(Effect::CloseButton);
            removeFromParent();
        }
    };
    act_FadeIn(addAt<Sprite>(kCentre, prizeCount() > 1 ? "lottery_ui/circlebig.png" : "lottery_ui/circlesmall.png"),
               90);
    ui::createLabel({.txt = zq::text("lottery.result.heading"),
                     .size = 34,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT7,
                     .stroke = 2,
                     .pos = kHeaderPlace,
                     .parent = this});
    // Without prizes no cell would ever start the ending, so it is started here; step_ShowItems(1)
    // then returns at once.
    if (prizes_.empty())
        finishSoon();
    step_ShowItems(1);
}

void LotteryResultLayer::step_ShowItems(int number) {
    if (number > prizeCount())
        return;
    // The ring has nine places counted from 1 and is reused after them: prize 9 takes place 9,
    // prize 10 place 1 again.
    const Vec2 place = prizeCount() == 1 ? kCentre : kRing[(number - 1) % kRing.size() + 1];
    auto& cell = addAt<SlotItem>(kSource, prizes_[number - 1]);
    // Earlier cells lie over later ones, from 10 for prize 1 down to 0 from prize 11 on, all below
    // the tip.
    cell.setZOrder(std::max(kTipZ - number, 0));
    cell.item->enabled_ShowIntro(*this, place.x < kTipSideLimit ? kTipOnRight : kTipOnLeft, kTipZ);

    using namespace act;
    cell.run(sequence(
        {moveTo(0.2, place), call([this, number] { arrived(number); }), delay(0.6), call([this, number, &cell] {
             cell.reveal();
             if (number == prizeCount())
                 finishSoon();
         })}));
}

// The next cell sets off while this one still waits 0.6 seconds for its reveal. A hero's dialog
// holds back only the next cell, not the reveal of its own.
void LotteryResultLayer::arrived(int number) {
    const auto goOn = whileAlive([this, number] { step_ShowItems(number + 1); });
    if (const Prize& prize = prizes_[number - 1]; prize.isHero())
        CardFragmentGet::create(prize.itemData.goodsId, prize.isFragment).init_BtnOKFunc(goOn);
    else
        goOn();
}

void LotteryResultLayer::finishSoon() {
    scheduler::performWithDelayGlobal(
        *this, [this] { enableTouchClose(); }, 1);
}

// onShown_ is called unchecked, so the constructor must be given a callable one.
void LotteryResultLayer::enableTouchClose() {
    touchEnable = true;
    if (tutorial().indexId == TutorialStep::ScriptedSpin)
        tutorial().show_newer({TutorialStep::ScriptedSpin});
    onShown_();
}

} // namespace qm
