#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <optional>

namespace qm {

class BitmapLabel;
class CardInfo;
class CardSprite;
struct CardRow;

namespace ui {
class ZoomItem;
}

/// The row of one owned card in a hero list, from its lower left. It shows the card as it was when the row was made,
/// until it is told of a change.
class CardListScrollItem : public Node {
public:
    const CardInfo& cardInfo;

    explicit CardListScrollItem(std::reference_wrapper<const CardInfo> card);

    /// Shows the badge if the card can be improved. It is hidden until the first call.
    void update_imgMsg();
    void fun_refreshCombat(int combat, std::optional<int> stars = {});
    /// Shows the frame of the next grade.
    void update_cardSpriteBg();
    /// Shows the mark of a team; 0 takes it away.
    void fun_initTeamIndex(int team);

private:
    Handle<CardSprite> cardSprite_;
    Handle<BitmapLabel> combat_;
    Handle<Node> imgStars_;
    Handle<Node> imgMsg_;
    Handle<Node> teamMark_;
};

/// Whether an item of a hero list lies beyond its entries. If so, it is marked, and shows a vacant row.
bool markIfEmpty(ui::ZoomItem& item, std::size_t entries);
/// Fills a row of a hero list with its ground, the hero's small card and the name.
CardSprite& addHeroRowFace(Node& row, std::string_view ground, const CardRow& hero, int frameType);
/// These add the stars and the badge in their places.
Node& addHeroRowStars(Node& row, int stars);
Node& addHeroRowBadge(Node& row);

} // namespace qm
