#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <initializer_list>
#include <string>

namespace qm {

/// How far the player is on the way to the next VIP level. At the top level both amounts are 0.
struct VipProgress {
    int level = 0;
    bool isTop = true;
    Amount progress = 0;
    Amount span = 0;

    static VipProgress ofPlayer();

    Amount missing() const { return span - progress; }
    std::string nextName() const { return "VIP" + std::to_string(level + 1); }
};

// How the top-up screen and the VIP screen both show it.

/// "VIP" and a level, parted at `seam`.
void addVipLevel(Node& parent, int level, Vec2 seam);
void addVipBar(Node& parent, const VipProgress& vip, Vec2 middle);
/// Texts on one line from a left end, each beginning where the one before ends, white and yellow in turn.
void addVipLine(Node& parent, std::initializer_list<std::string> texts, Vec2 left);

} // namespace qm
