#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class CardInfo;

/// What a line-up book lists: the player's own cards, or friends' cards with their hire prices.
enum class BookMode { All, Friend };

/// Hears a tap on a tile, with the tile's place in the world, and answers whether the card was taken.
using TileHandler = std::function<bool(const CardInfo&, Vec2 world)>;

/// One card of the line-up book, around its origin. A marked tile takes no taps.
class SelectHelperBookItem : public Node {
public:
    explicit SelectHelperBookItem(TileHandler handler = {}, BookMode mode = BookMode::All)
        : handler_(std::move(handler)), mode_(mode) {}

    void fun_Refresh(const CardInfo& card, bool selected);
    /// Clears the mark, if it shows a card of that id.
    void resetSelect(const CardInfo& card);

private:
    bool isHired() const;
    void addFace();
    void addFigures();
    void initHireGold();
    void refreshSelect(bool selected);
    void tapped();

    TileHandler handler_;
    BookMode mode_;
    const CardInfo* card_ = nullptr;
    Handle<Button> button_;
    Handle<Node> mark_;
};

} // namespace qm
