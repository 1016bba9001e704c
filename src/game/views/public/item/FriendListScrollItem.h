#pragma once

#include "platform/engine/Node.h"

namespace qm {

struct FriendInfo;

/// One row of the friend list, centred on the node's position: the head, level, name, when the friend was last seen and
/// his team's power. It takes no taps of its own.
class FriendListScrollItem : public Node {
public:
    explicit FriendListScrollItem(const FriendInfo& friendInfo);
};

/// The head of another player in a row, his level on its badge beside it.
void addPlayerHead(Node& row, Vec2 place, int cardType, int pic, int level);

} // namespace qm
