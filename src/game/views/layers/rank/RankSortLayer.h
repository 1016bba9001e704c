#pragma once

#include "game/data/ranking/RankingMainInfo.h"
#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class PriceItem;

/// The foot of the boards: the two tabs, the player's own place and, on the encounter's board, the player's wins.
class RankSortLayer : public Node {
public:
    /// `onTab` hears a tap on the tab that is not chosen.
    explicit RankSortLayer(std::function<void(RankType)> onTab);

    void fun_Refresh(int ownRank, RankType type, int ownWins);
    void choose(RankType type);

private:
    Handle<PriceItem> lblNumIndex_;
    Handle<PriceItem> lblWinNum_;
    Handle<Button> btnLadder_;
    Handle<Button> btnRake_;
};

} // namespace qm
