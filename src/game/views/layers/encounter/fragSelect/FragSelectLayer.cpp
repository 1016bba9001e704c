/*
 * Fills a card book with the player's fragments and passes the chosen card's id to its opener. The
 * entries are gathered once, in the constructor, so an open book shows the bag as it was when the
 * book was made.
 */
#include "game/views/layers/encounter/fragSelect/FragSelectLayer.h"

#include "frame/managers/AudioManager.h"
#include "game/data/bag/BagMainInfo.h"
#include "rules/tables/CardRows.h"

namespace qm {
namespace {

/// Row by row: the two above, then the two below.
constexpr CardBookCells kCells{.places = {{{{-70, 115}, {70, 115}, {-70, -70}, {70, -70}}}}};
constexpr Vec2 kPageHead{0, 222};

/// Every stack that holds fragments, in the bag's order.
std::vector<CardBookEntry> fragmentEntries() {
    std::vector<CardBookEntry> entries;
    for (const auto& [id, stack] : bagMainInfo().FragmentInfos) {
        // A stack that is used up, or that has no card row to take a picture and name from, gets
        // no cell.
        if (stack.num <= 0 || !stack.row)
            continue;
        // The entry carries the card's id and not the bag's key, because that id is what the click
        // hands to chosen_.
        entries.push_back({.id = stack.cardId,
                           .cardType = stack.row->type,
                           .image = stack.row->image,
                           .name = stack.row->name,
                           .jobType = stack.row->basicAttr,
                           .star = stack.row->star});
    }
    return entries;
}

} // namespace

FragSelectLayer::FragSelectLayer(std::function<void(int cardId)> chosen)
    : CardBook({.onCardClick =
                    [this](CardBookItem& cell) {
                        playEffect(Effect::NormalCommit);
                        // Copied out first, since the cell belongs to the book that the next line
                        // takes down.
                        const int cardId = cell.data.id;
                        removeFromParent();
                        chosen_(cardId);
                        return false;
                    }},
               CardBookMode::Fragments, kCells),
      chosen_(std::move(chosen)) {
    decoratePages("common/pageleft.png", "common/pagelight.png", kPageHead);
    updata_Content(fragmentEntries());
}

// Closes without calling chosen_, so the opener keeps the hero it had.
void FragSelectLayer::touchedOutside() {
    playEffect(Effect::CloseButton);
    removeFromParent();
}

} // namespace qm
