#pragma once

#include "platform/core/Geometry.h"
#include "util/Numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Node;
class Sprite;
struct GiftBagRow;

/// One reward of a task, as its row and the reward popup draw it.
struct RewardTuple {
    std::string picture;
    Amount count = 0;
    double scale = 1;
    /// Of the picture inside its frame.
    double offset = 0;
    std::string name;
    /// Where the face lies in a hero's portrait.
    std::optional<Vec2> focus{};
    bool isFragment = false;
    /// Of a whole card; otherwise 0.
    int cardId = 0;
    /// What its tooltip tells of it.
    std::string remark{};
};

/// The rewards of a gift bag: coins, premium money, exp, props, equipment, cards, fragments. An item without a static
/// row is left out.
std::vector<RewardTuple> getProps(const GiftBagRow& bag);

struct RewardFrame {
    std::string_view picture;
    double scale = 1;
    /// Of the reward's picture and of the fragment mark, inside the frame.
    double zoom = 1;
    double countScale = 1;
};

/// Adds a reward in its frame, centred on a place.
Sprite& addRewardCell(Node& parent, Vec2 place, const RewardTuple& reward, const RewardFrame& frame);

} // namespace qm
