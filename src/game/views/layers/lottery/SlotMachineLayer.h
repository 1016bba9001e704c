#pragma once

#include "game/data/lottery/TigerMainInfo.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Node.h"

#include <functional>

namespace qm {

/// One reel, around its origin. It speeds up, turns until the logic has the result, and slows down through one whole
/// round, so that it stops on its strip of the machine on show.
class SlotMachineLayer : public Node {
public:
    /// Reel 1 is the middle one, and makes the rolling sound.
    explicit SlotMachineLayer(int index);

    void run_Slot(double delay, std::function<void()> onStop);
    /// Ends a spin at once, with the symbols that it had before.
    void halt();

private:
    struct Cell {
        Handle<Node> holder;
        int station = 1;
    };

    void exiting() override { stopRollSound(); }
    void showStrip();
    void placeCells();
    Action moves(std::initializer_list<double> durations);
    void slideCells(double share);
    void cellsArrived();
    void runAtFullSpeed();
    void waitForResult();
    void slowDown();
    void stopBlur();
    void stopRollSound();

    int mSlotMachineIndex;
    Numbered<Cell, kReelSymbols> cells_;
    Handle<Node> blur_;
    /// The cells take the result's symbols when they next arrive.
    bool isToChangePic = false;
    EffectId RollSlotMachineHandle = EffectId::None;
    std::function<void()> onStop_;
};

} // namespace qm
