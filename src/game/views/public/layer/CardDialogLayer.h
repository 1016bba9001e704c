#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

class CardInfo;
class CardSpriteDetial;

/// A titled panel, around its origin, with the detail card of one hero.
class CardDetailInfoLayer : public Node {
public:
    Handle<CardSpriteDetial> cardSprite;

    CardDetailInfoLayer(std::string_view title, const CardInfo& card);

    Rect localBounds() const override { return Rect::around({}, size()); }
};

/// Shows that panel over a dimmed screen, until a touch that began beside it ends.
class CardDialogLayer : public Layer {
public:
    CardDialogLayer(std::string_view title, const CardInfo& card);
};

} // namespace qm
