#pragma once

#include "game/views/layers/combat/public/CombatCardActor.h"
#include "game/views/layers/combat/public/CombatEffects.h"
#include "platform/core/Timers.h"
#include "platform/engine/Node.h"
#include "rules/combat/CombatCommonCardEntity.h"

#include <optional>
#include <string_view>

namespace qm {

class Progress;
class Skeleton;

/// One fighter, with its feet on its position: a figure that takes the poses of its actor, with its numbers, icons,
/// health bar and effects. Without a fighter it is the standing figure of the line-up and training screens. Its tint
/// and opacity reach everything on it.
class CombatCardView : public Node {
public:
    /// What a fighter tells the battlefield that it stands on, which outlives it.
    class Delegate {
    public:
        /// An attack or skill has reached a marker of its movement.
        virtual void keyFrameReached(CombatCardView& attacker, const CombatBaseActionEntity& attack) = 0;
        /// An attack or skill was cut short before its marker.
        virtual void attackCut(int actionId) = 0;
        virtual void energyChanged(CombatCardView& view) = 0;
        virtual void died(CombatCardView& view, const CombatBaseActionEntity& death) = 0;
        /// It has fallen far enough to drop what it carries.
        virtual void dropped(CombatCardView& view) = 0;

    protected:
        ~Delegate() = default;
    };

    struct Role {
        FighterSide side = FighterSide::Own;
        /// It grows while it plays an ultimate: the player's fighters do, outside replays.
        bool isSelf = false;
        /// The battlefield is mirrored, so its numbers are turned back to be read.
        bool mirroredField = false;
    };

    /// A standing figure, or the mark of an empty slot for an empty image. The skeleton must be loaded.
    explicit CombatCardView(std::string_view image = {});
    CombatCardView(const CombatCommonCardEntity& fighter, Role role, Delegate& delegate);

    void changeArmature(std::string_view image);
    void setArmaScale(double scale);
    CombatCardView& flipX(bool flip);
    /// Null for an empty slot.
    Skeleton* armature() const { return skeleton_.get(); }
    /// The leader's glow behind the figure.
    void initSelectEffect();
    void removeSelectEffect() { removeNode(selectEffect_); }

    CombatCardActor& hero() { return hero_; }
    const CombatCardActor& hero() const { return hero_; }
    const CombatCommonCardEntity& fighter() const { return fighter_; }
    FighterSide side() const { return role_.side; }

    /// Greys the figure while another plays its ultimate.
    void displayShader(bool on);
    void setAnimationSpeed(double speed);
    /// Holds the figure; the flash of an ultimate plays on.
    void pause();
    void resume();

    void initHitEffect(const EffectRow& effect);
    void removeAllBuff() { removeNode(buffEffect_); }
    bool showsBuff() const { return static_cast<bool>(buffEffect_); }
    /// Sweeps away the numbers, icons and hit effects.
    void removeCacheNode();
    /// Its timers have been cancelled: the figure takes its own size again and the bar shows the fighter's HP.
    void settle();

private:
    void initBlood();
    void resetZOrder();
    void onNotification(const ActorNotification& told);
    void playPose(std::string_view movement, std::optional<double> speed, bool loops = false);
    void onMovementEnd(std::string_view movement);
    void onMarker(std::string_view marker);
    void move(const CombatMoveAction& step);
    void attack(const CombatBaseActionEntity& row, std::string_view movement, std::optional<double> speed);
    void castSkill(const CombatBaseActionEntity& row);
    void showUltimate(const SkillRow& skill);
    void die(const CombatBaseActionEntity& row);

    void showHpChange(const ActorNotification& told);
    void showEnergyChange(const ActorNotification& told);
    void showBar(bool shown);
    double hpPercent() const;
    /// A buff's effect takes the place of the one that shows.
    void initBuffEffect(const EffectRow* effect);
    void removeBuffEffect(const EffectRow* effect);
    TimerId after(double delay, std::function<void()> fn);

    CombatCommonCardEntity fighter_;
    Role role_;
    Delegate* delegate_ = nullptr;
    CombatCardActor hero_;

    Handle<Node> figure_;
    Handle<Skeleton> skeleton_;
    Handle<Node> selectEffect_;
    Handle<Node> barFrame_;
    Handle<Progress> bar_;
    Handle<Node> buffEffect_;
    const EffectRow* shownBuff_ = nullptr;
    Handle<Node> flash_;

    int row_ = 0;
    ActionId move_ = ActionId::None;
    TimerId hideBar_ = TimerId::None;
    /// The attack or skill whose movement is playing, and whether that has yet to pass a marker.
    std::optional<CombatBaseActionEntity> attack_;
    bool awaitsMarker_ = false;
    /// Health numbers that are rising or waiting to. Each makes the next wait a little longer.
    int risingNumbers_ = 0;
};

} // namespace qm
