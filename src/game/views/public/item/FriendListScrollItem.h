#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

struct FriendInfo;

/// One row of the friend list, centred on the node's position: the head, level, name, when the friend was last seen and
/// his team's power. It takes no taps of its own.
class FriendListScrollItem : public Node {
public:
    explicit FriendListScrollItem(const FriendInfo& friendInfo);
};

/// What every row about another player begins with, centred on the row's origin: its ground, his head with his level on
/// its badge, and his name.
void addPlayerRow(Node& row, int cardType, int pic, int level, std::string_view name);

} // namespace qm
