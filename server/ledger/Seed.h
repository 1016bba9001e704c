#pragma once

#include "platform/core/Value.h"
#include "server/ledger/Player.h"

namespace qm::server {

/// Sets up a new account's figures, bag and heroes from its seed (see "docs/protocol.md"). Throws for a seed that names
/// what the static tables lack.
void applySeed(Player player, const Value& seed);

/// Adds the heroes of a seed's list: card ids, or tables with `cardId` and any other field of an owned card.
/// The player's first hero becomes the leader.
void seedHeroes(Player player, const Value& heroes);

} // namespace qm::server
