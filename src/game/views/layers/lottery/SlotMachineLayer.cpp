/*
 * Runs one reel through a spin made of chained node actions. A spin speeds up over four moves,
 * shows the blur while it checks the logic once a second, then slows down over six moves and calls
 * back. Each cell keeps a station number: sliding draws it between two stations, and arriving
 * advances the number. Since everything runs as an action of this node, stopping its actions ends
 * a spin at whatever stage it has reached.
 */
#include "game/views/layers/lottery/SlotMachineLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/constants/Effect.h"
#include "game/logic/LotteryLogic.h"
#include "game/views/layers/lottery/SlotIcon.h"

#include <utility>

namespace qm {
namespace {

constexpr Numbered<Vec2, kReelSymbols> kStations{
    {{{0, 160}, {0, 80}, {0, 0}, {0, -80}, {0, -160}, {0, -160}, {0, -160}}}};
/// A cell at this station or beyond goes back to the top.
constexpr int kLastStation = 6;
// The first check also waits this long, so the blur lasts at least a second even if the result is
// already there.
constexpr double kSecondsBetweenChecks = 1;
constexpr double kBlurLingers = 0.5;

} // namespace

SlotMachineLayer::SlotMachineLayer(int index) : mSlotMachineIndex(index) {
    add<Sprite>("drawcard_ui/runner_bg.png");
    for (Cell& cell : cells_) {
        cell.holder = add();
        cell.holder->setCascadeOpacity(true);
        act_FadeIn(*cell.holder);
    }
    placeCells();
    showStrip();
    blur_ = add();
    blur_->setVisible(false);
    display::startAnimation(
        *blur_, {.folder = "movie/slot/", .prefix = "slot_running", .count = 2, .delay = 0.05, .loop = true});
}

void SlotMachineLayer::showStrip() {
    const ReelStrip& strip = logic<LotteryLogic>().machineOnShow().showList[mSlotMachineIndex];
    for (int cell = 1; cell <= kReelSymbols; ++cell) {
        // Only the symbols are replaced; the holders keep their stations and positions, so this
        // can be done in mid-spin.
        cells_[cell].holder->removeAllChildren();
        cells_[cell].holder->add<SlotIcon>(strip[cell]);
    }
}

void SlotMachineLayer::placeCells() {
    for (int cell = 1; cell <= kReelSymbols; ++cell) {
        cells_[cell].station = cell;
        cells_[cell].holder->setPosition(kStations[cell]);
    }
}

void SlotMachineLayer::run_Slot(double delay, std::function<void()> onStop) {
    halt();
    onStop_ = std::move(onStop);
    // The four moves take 0.5 + 0.5 + 0.3 + 0.1 = 1.4 seconds after the delay.
    run(act::sequence({act::delay(delay), moves({0.5, 0.5, 0.3, 0.1}), act::call([this] { runAtFullSpeed(); })}));
}

void SlotMachineLayer::halt() {
    stopAllActions();
    stopBlur();
    placeCells();
    // Otherwise a change still pending would take place at the first arrival of the next spin.
    isToChangePic = false;
}

/// In each of them, every cell goes on by one station.
Action SlotMachineLayer::moves(std::initializer_list<double> durations) {
    std::vector<Action> steps;
    for (const double seconds : durations) {
        steps.push_back(act::tween(seconds, [this](double share) { slideCells(share); }));
        steps.push_back(act::call([this] { cellsArrived(); }));
    }
    return act::sequence(std::move(steps));
}

void SlotMachineLayer::slideCells(double share) {
    for (const Cell& cell : cells_) {
        // At share 0.25 a cell of station 2 is at y = 80 - 80 * 0.25 = 60. Cells at the last
        // stations wait for the jump to the top.
        if (cell.station < kLastStation) {
            const Vec2 from = kStations[cell.station];
            cell.holder->setPosition(from + (kStations[cell.station + 1] - from) * share);
        }
    }
}

void SlotMachineLayer::cellsArrived() {
    for (Cell& cell : cells_) {
        cell.station = cell.station < kLastStation ? cell.station + 1 : 1;
        cell.holder->setPosition(kStations[cell.station]);
    }
    if (std::exchange(isToChangePic, false))
        showStrip();
}

void SlotMachineLayer::runAtFullSpeed() {
    if (mSlotMachineIndex == 1)
        RollSlotMachineHandle = AudioManager::fun_Instance().fun_playCustomEffect(Effect::RollSlotMachine, true);
    // The speed-up left the cells four stations on. The six moves of the slowdown bring cell 3
    // back to the centre only if it starts from station 3.
    placeCells();
    blur_->setVisible(true);
    waitForResult();
}

void SlotMachineLayer::waitForResult() {
    run(act::sequence({act::delay(kSecondsBetweenChecks),
                       act::call([this] { logic<LotteryLogic>().get_NetBack ? slowDown() : waitForResult(); })}));
}

void SlotMachineLayer::slowDown() {
    playEffect(Effect::StopSlotMachine);
    // The first arrival comes after 0.1 seconds, so the symbols change while the blur still shows.
    isToChangePic = true;
    run(act::sequence({act::delay(kBlurLingers), act::call([this] { stopBlur(); })}));
    run(act::sequence({moves({0.1, 0.2, 0.2, 0.3, 0.5, 0.8}), act::call([this] {
                           if (onStop_)
                               onStop_();
                       })}));
}

void SlotMachineLayer::stopBlur() {
    blur_->setVisible(false);
    stopRollSound();
}

void SlotMachineLayer::stopRollSound() {
    // The handle is cleared as it is read, so a later call does not stop the same effect again.
    AudioManager::fun_Instance().fun_stopCustomEffect(std::exchange(RollSlotMachineHandle, EffectId::None));
}

} // namespace qm
