#pragma once

#include "game/data/ranking/RankingMainInfo.h"
#include "platform/engine/Node.h"

namespace qm {

class BitmapLabel;
class Label;
class RankLineupLayer;

/// The detail of the chosen player: place, power or wins, company, signature, line-up, and the buttons that lead to
/// a friend request and a private chat.
class RankOperateLayer : public Node {
public:
    RankOperateLayer();

    void fun_Refresh(RankType type, const RankingItemInfo& entry);

private:
    /// A friend request to the player shown, who must be another.
    void askToBeFriends() const;

    int memberId_ = 0;
    Handle<Label> rankLbl_;
    Handle<Node> fighttag_;
    Handle<Node> wintag_;
    Handle<BitmapLabel> lblFight_;
    Handle<Label> lblCompanyName_;
    Handle<Label> lblSign_;
    Handle<RankLineupLayer> lineupLayer_;
};

} // namespace qm
