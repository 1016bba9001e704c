#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <string_view>
#include <vector>

namespace qm {

class CombatClockNode;
class CombatHostLogic;
class Label;
class Sprite;
struct SectionRow;

/// The top strip of a campaign battle: the section's name, its waves, the time left, what has been picked up, and the
/// pause button.
class CombatMenuLayer : public Layer {
public:
    CombatMenuLayer(CombatHostLogic& host, const SectionRow& section, int waves);

    CombatClockNode& clock() const { return *clock_; }
    /// Marks the wave before this one (from 1) as done.
    void waveTagChange(int startingWave);
    void addBox() { boxes_.add(1); }
    void addGold(Amount amount) { gold_.add(amount); }
    /// The tutorial's first battle starts without it.
    void showPauseButton() { pauseButton_->setVisible(true); }

private:
    struct Counter {
        Handle<Node> icon;
        Handle<Label> label;
        Amount count = 0;

        void add(Amount amount);
    };

    void addName(const SectionRow& section);
    void addWaveChain(int waves);
    Counter addCounter(std::string_view icon, Vec2 place);

    bool hasBoss_;
    std::vector<Handle<Sprite>> waveSprites_;
    std::vector<Handle<Sprite>> lineSprites_;
    Handle<CombatClockNode> clock_;
    Counter gold_;
    Counter boxes_;
    Handle<Node> pauseButton_;
};

} // namespace qm
