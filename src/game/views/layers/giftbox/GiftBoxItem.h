#pragma once

#include "game/data/giftbox/GiftBoxMainInfo.h"
#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class Sprite;

/// A row of the gift box, 570 x 110 around its origin: the box's picture, name and description from its gift bag,
/// the server's words for it, and its claim button, which turns into a stamp once the box is open.
class GiftBoxItem : public Node {
public:
    /// The player's id of the box.
    int mId = 0;
    int giftId = 0;
    Handle<Button> btn;
    Handle<Sprite> btnOk;

    GiftBoxItem(const GiftBoxRow& box, std::function<void(int)> onClaim);

    /// Shows the box as opened.
    void update_UI();

    Rect localBounds() const override { return Rect::around({}, {570, 110}); }
};

} // namespace qm
