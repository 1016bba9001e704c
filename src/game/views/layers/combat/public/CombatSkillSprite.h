#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class Progress;
struct CardRow;

/// The button of one fighter in the skill bar. It rests showing the fighter's card; with energy enough it rises and
/// turns over to its ultimate face; it sinks out of sight when the fighter dies.
class CombatSkillSprite : public Node {
public:
    /// Each is called for a touch on the ultimate face.
    struct Listener {
        std::function<void()> touched;
        std::function<void()> tapped;
    };

    CombatSkillSprite(const CardRow& card, double x, Listener listener);

    bool isDead() const { return isDead_; }
    bool showsUltimate() const { return ultimateFace_->isVisible(); }

    void initFullEnergyEffect();
    /// Turns back to the card. While `energyLeft` holds, it cools down and turns over again; otherwise it sinks to
    /// rest.
    void removeFullEnergyEffect(const std::function<bool()>& energyLeft);
    void dead();
    /// False covers it with the full ring, as during a change of waves.
    void setEnergyEffectDisplay(bool usable);
    /// Lets it move on while every other action is paused.
    void resumeMoving();

private:
    void replaceToSkill(double delay);
    void replaceToCard(double delay);
    void showFace(bool ultimate);
    void slide(double from, double to, double delay, double seconds);
    void turn(double scaleX, double seconds);
    /// A step of the face change that is under way. A new change calls off the steps of the old one.
    void after(double delay, std::function<void()> step);
    void callOffSteps();

    Handle<Node> cardFace_;
    Handle<Node> ultimateFace_;
    Handle<Node> pulse_;
    Handle<Progress> ring_;
    Handle<Node> turningEffect_;
    std::unique_ptr<Owner> steps_ = std::make_unique<Owner>();
    ActionId slide_ = ActionId::None;
    ActionId turn_ = ActionId::None;
    bool isCooling_ = false;
    bool isDead_ = false;
};

} // namespace qm
