/*
 * Implements the effects that stand between a hit and a card's blood. `create` picks the class
 * from the entry's code; `handle` then either stops the hit or lowers `subBlood` to the part that
 * gets through. Shields add up damage across hits and take themselves off the card once full.
 */
#include "rules/combat/CombatIEffect.h"

#include "rules/combat/CombatCard.h"

namespace qm {
namespace {

class CombatImmuneEffect final : public CombatIEffect {
public:
    explicit CombatImmuneEffect(CombatCard& card) : card_(card) {}

    // The damage is left unchanged, so the caller must go by the returned true.
    bool handle(int prevActionId, double&) override {
        card_.log(CombatImmuneAction{prevActionId});
        return true;
    }

private:
    CombatCard& card_;
};

/// Swallows damage up to its capacity, writing a `HeldRow` for each hit that it outlasts.
template <class HeldRow>
class CombatShieldEffect : public CombatIEffect {
public:
    CombatShieldEffect(CombatCard& card, double capacity) : card_(card), maxValue_(capacity) {}

    bool handle(int prevActionId, double& subBlood) override {
        // With a capacity of 100, hits of 60 and 30 are held at a total of 90; a hit of 25 then
        // makes 115, and 15 gets through.
        value_ += subBlood;
        if (value_ < maxValue_) {
            card_.log(HeldRow{prevActionId});
            return true;
        }
        subBlood = value_ - maxValue_;
        // The shield is still used after its removal, so something must keep it alive until
        // `handle` returns.
        onBroken(card_.removeBuff(*this));
        // A hit that fills the shield exactly breaks it but still does no damage.
        return subBlood == 0;
    }

protected:
    virtual void onBroken(int /*removeActionId*/) {}

    CombatCard& card_;
    const double maxValue_;

private:
    double value_ = 0;
};

using CombatPhysicalShieldEffect = CombatShieldEffect<CombatPhysicalShieldAction>;
using CombatMagicShieldEffect = CombatShieldEffect<CombatMagicShieldAction>;

/// A shield that gives its whole capacity back as healing when it breaks.
class CombatAbsorbEffect final : public CombatShieldEffect<CombatAbsorbAction> {
public:
    using CombatShieldEffect::CombatShieldEffect;

private:
    void onBroken(int removeActionId) override {
        // Runs before `handle` returns, so the healing comes ahead of any leftover damage.
        const double healed = card_.heal(maxValue_);
        card_.log(CombatBloodAction{removeActionId, loggedAmount(healed), loggedAmount(card_.blood)});
    }
};

} // namespace

std::shared_ptr<CombatIEffect> CombatIEffect::create(CombatCard& card, const CombatSkillEffect& entry) {
    // The id goes unused, but dropping the call would shift the ids of later actions.
    card.idGenerator.getNext();
    switch (entry.att) {
    case BuffAttribute::Immune:
        return std::make_shared<CombatImmuneEffect>(card);
    case BuffAttribute::Absorb:
        return std::make_shared<CombatAbsorbEffect>(card, entry.dataValue);
    case BuffAttribute::MagicShield:
        return std::make_shared<CombatMagicShieldEffect>(card, entry.dataValue);
    // Any other code would become a physical shield, so the caller must filter the entries.
    default:
        return std::make_shared<CombatPhysicalShieldEffect>(card, entry.dataValue);
    }
}

} // namespace qm
