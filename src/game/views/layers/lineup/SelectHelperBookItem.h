#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class CardInfo;

/// What a line-up book lists: the player's own cards, or friends' cards with their hire prices.
enum class BookMode { All, Friend };

/// What a line-up book shows of a card: the campaign's look, or the sea's, with the health and energy carried from
/// fight to fight, the dead that can't be picked, and hired helpers that are picked for free.
enum class BookLook { Campaign, Sea };

/// Hears a tap on a tile, with the tile's place in the world, and answers whether the card was taken.
using TileHandler = std::function<bool(const CardInfo&, Vec2 world)>;

/// One card of the line-up book, around its origin. A marked tile takes no taps.
class SelectHelperBookItem : public Node {
public:
    explicit SelectHelperBookItem(TileHandler handler = {}, BookMode mode = BookMode::All,
                                  BookLook look = BookLook::Campaign)
        : handler_(std::move(handler)), mode_(mode), look_(look) {}

    void fun_Refresh(const CardInfo& card, bool selected);
    /// Clears the mark, if it shows a card of that id.
    void resetSelect(const CardInfo& card);

private:
    /// A campaign helper that has been hired once stays marked.
    bool isHired() const;
    bool isDead() const;
    void addFace();
    void addSeaState();
    void addFigures();
    void initHireGold();
    void refreshSelect(bool selected);
    void tapped();

    TileHandler handler_;
    BookMode mode_;
    BookLook look_;
    const CardInfo* card_ = nullptr;
    Handle<Button> button_;
    Handle<Node> mark_;
};

} // namespace qm
