#pragma once

#include "game/data/battle/PVPCombatMainInfo.h"

#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"

#include <string>

namespace qm {

/// The end of a replay: a win with the exp of the player's cards (and, in the encounter, the rewards and a level-up
/// page), or a loss with the ways to grow stronger. Its two ways back work from the moment that it is made, whatever
/// it shows, and lead out of the fight container to `returnType`.
class PVPCombatResultLayer : public Layer {
public:
    explicit PVPCombatResultLayer(std::string returnType);

    /// Shows, once, what the fight brought, which its handler booked. An outcome other than 0 and 1 shows nothing.
    void layerInit(PvpKind kind, const PvpFightReply& reply);

private:
    void addWaysBack();
    void leave(const std::string& screen);
    void combatWin(PvpKind kind, const PvpFightReply& reply);
    void addCardRow(const std::vector<CombatCardLevelupInfo>& cardExps);
    void addFragmentRow(const std::vector<FragmentStack>& fragments);
    void addRewardLine(const Reward& reward);
    void initLevelupLayer();
    void combatFialed();

    std::string returnType_;
    Handle<Node> filterLayer_;
    Handle<Node> fightResultLayer_;
    Handle<Node> levelUpLayer_;
    /// Set while a tap on the dimming is to show the level-up page.
    TouchListener* levelupTap_ = nullptr;
    bool filled_ = false;
};

} // namespace qm
