#pragma once

#include "game/views/public/node/CardSprite.h"

namespace qm {

/// Another player's head in a row: a small card, filled by `initCardWithInfo`.
using FriendsHeadSprite = CardSprite;

} // namespace qm
