/*
 * Gives access to the gift boxes that the player data holds.
 */
#include "game/data/giftbox/GiftBoxMainInfo.h"

#include "game/data/PlayerDynamicManager.h"

namespace qm {

GiftBoxMainInfo& giftBoxMainInfo() {
    return *player().GiftBoxMainInfo;
}

} // namespace qm
