#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct GiftBagRow;

/// The opening of a gift box around its origin: the bag's rewards appear in a row and fly off, coins and premium money
/// to the top, exp to the left and items to the foot, while a mask keeps every touch away. It ends 2.1 s after it
/// began, whatever the bag holds, and then removes itself.
class GiftBoxItemActionLayer : public Node {
public:
    /// `landed` runs at the end, just before the opening goes.
    GiftBoxItemActionLayer(const GiftBagRow& bag, std::function<void()> landed);

    /// One reward as it flies.
    struct Entry {
        std::string picture;
        double scale = 1;
        long long count = 0;
        bool isFragment = false;
        /// For a hero: the middle of the part of the portrait that is shown.
        std::optional<Vec2> focus;
        Vec2 target;
        Vec2 through;
        /// Props, equipment and heroes stand on a backdrop.
        bool framed = true;
    };

    /// What the bag holds, in the order in which it is shown.
    static std::vector<Entry> getProps(const GiftBagRow& bag);

private:
    void initGift(const std::vector<Entry>& entries);
    void addEntry(const Entry& entry, Vec2 start);
};

} // namespace qm
