#pragma once

#include "game/views/layers/task/RewardTuple.h"

#include <vector>

namespace qm {

class Node;
struct GiftBagRow;

/// Our pictures of props, equipment and exp fill the sample box, whereas the company's scales were set for
/// pictures a fifth smaller than it: theirs are drawn at their scale times this, so that they keep inside the box.
inline constexpr double kCompanyItemFit = 0.8;

/// The rewards of a gift bag as the company's welfare and day's tiers show them, each at its own scale: coins,
/// premium money and exp, then each prop (at `propScale`, which the welfare and the tiers set apart), the
/// equipment, the card and the fragment. An item's `scale` includes `kCompanyItemFit`. An item without a static row
/// is left out.
std::vector<RewardTuple> companyGifts(const GiftBagRow& bag, double propScale);

/// How a company gift is drawn: on the sample box or bare, with its count or without.
struct CompanyGiftLook {
    bool framed = true;
    /// Of the sample box, and of the count and the piece mark on it.
    double frameScale = 1;
    /// Of the picture, times the gift's own scale; a face is drawn at the gift's scale alone where `faceZoomed`
    /// is false.
    double zoom = 1;
    bool faceZoomed = true;
    bool withCount = true;
};

/// Draws a gift centred on `place`: the sample box under it, the picture (a hero's face cut square about its
/// focus), the piece mark of a fragment at the upper left and the count at the lower right. Gives back the node
/// that holds them, as large as the box.
Node& addCompanyGift(Node& parent, Vec2 place, const RewardTuple& gift, const CompanyGiftLook& look);

} // namespace qm
