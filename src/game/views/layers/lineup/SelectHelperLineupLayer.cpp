/*
 * Keeps the chosen cards in `filled_`, whose order is the order of the slots: entry 0 stands in
 * slot 1. The empty frames are fixed and take the taps, while the portraits are separate nodes
 * that move above them. Adding or removing a card changes `filled_` at once, and `slideToSlots`
 * then brings the portraits after it. The cards are held by pointer, so they must outlive their
 * stay in the bar.
 */
#include "game/views/layers/lineup/SelectHelperLineupLayer.h"

#include "frame/ui/Factories.h"
#include "game/data/card/CardMainInfo.h"
#include "game/views/layers/lineup/SelectHelperBookItem.h"
#include "game/views/layers/lineup/SelectHelperCardSprite.h"

#include <stdexcept>

namespace qm {
namespace {

constexpr double kSlotPitch = 118;
constexpr Vec2 kShelf{0, -48};
constexpr double kSlideSeconds = 0.2;
constexpr double kFlightSeconds = 0.3;

enum Depth { kCardZ = 1, kShelfZ, kFlightZ };

// Centres the row on the origin: with five slots, slot 1 lies at (1 - 3) * 118 = -236 and slot 3
// at 0.
Vec2 placeOf(int slot) {
    return {(slot - (SelectHelperLineupLayer::kSlots + 1) / 2.0) * kSlotPitch, 0};
}

} // namespace

SelectHelperLineupLayer::SelectHelperLineupLayer(const std::function<void(const CardInfo&)>& onTap,
                                                 const Lineup& lineup) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        // The card is looked up when the tap comes, so a frame answers for whichever card stands
        // there by then. An empty slot stays silent.
        addAt<SelectHelperCardSprite>(placeOf(slot), nullptr, [this, slot, onTap] {
            if (slot <= curCount())
                onTap(*filled_[slot - 1].card);
        });
    }
    ui::createSprite({.pic = "combat_ui/chara_buttom.png", .pos = kShelf, .parent = this, .z = kShelfZ});

    for (const int id : lineup.ids) {
        const CardInfo* card = id == kHelperCardId ? lineup.helper : cardMainInfo().getCardById(id);
        // A card that is already in the bar is skipped, and so is what exceeds the slots;
        // `initCard` would throw on a full bar.
        if (card && canSelect() && !getSeaLineup().holds(*card))
            initCard(*card, curCount() + 1);
    }
}

Lineup SelectHelperLineupLayer::getLineup() const {
    Lineup lineup = getSeaLineup();
    // Only the id goes; `helper` still points to the hired card.
    std::erase(lineup.ids, kHelperCardId);
    return lineup;
}

Lineup SelectHelperLineupLayer::getSeaLineup() const {
    Lineup lineup;
    for (const Filled& slot : filled_) {
        lineup.ids.push_back(slot.card->id);
        if (slot.card->id == kHelperCardId)
            lineup.helper = slot.card;
    }
    return lineup;
}

Amount SelectHelperLineupLayer::combat() const {
    Amount total = 0;
    for (const Filled& slot : filled_)
        total += slot.card->cardCombat;
    return total;
}

SelectHelperLineupLayer::Place SelectHelperLineupLayer::getEmptyPosition(const CardInfo& card) const {
    // Counts the cards that go before the new one, equals included. Positions 5, 3, 1 and a new 3
    // give two, hence slot 3.
    const auto goesFirst = [&](const Filled& slot) { return slot.card->position >= card.position; };
    const int slot = static_cast<int>(std::ranges::count_if(filled_, goesFirst)) + 1;
    return {toWorld(placeOf(slot)), slot};
}

SelectHelperCardSprite& SelectHelperLineupLayer::initCard(const CardInfo& card, int slot) {
    if (!canSelect())
        throw std::logic_error("the line-up bar is full");
    // Keeps the bar free of gaps: with two cards in it, a wish for slot 5 becomes slot 3.
    slot = std::clamp(slot, 1, curCount() + 1);
    auto& view = addAt<SelectHelperCardSprite>(placeOf(slot), &card);
    view.setZOrder(kCardZ);
    filled_.insert(filled_.begin() + slot - 1, {&card, view});
    slideToSlots();
    return view;
}

void SelectHelperLineupLayer::flyIn(const CardInfo& card, Vec2 from, bool marked) {
    // Must be asked before `initCard`: afterwards the card would count itself and the place would
    // be one too far.
    const Place place = getEmptyPosition(card);
    SelectHelperCardSprite& view = initCard(card, place.slot);
    // The portrait holds its slot unseen for exactly as long as the tile is in the air.
    view.setVisible(false);
    view.run(act::sequence({act::delay(kFlightSeconds), act::show()}));

    auto& tile = addAt<SelectHelperBookItem>(toLocal(from));
    tile.setZOrder(kFlightZ);
    tile.fun_Refresh(card, marked);
    tile.run(act::sequence(
        {act::parallel({act::moveTo(kFlightSeconds, toLocal(place.world)), act::scaleTo(kFlightSeconds, 0.1)}),
         act::remove()}));
}

void SelectHelperLineupLayer::removeCard(const CardInfo& card) {
    const auto slot = std::ranges::find(filled_, card.id, [](const Filled& filled) { return filled.card->id; });
    if (slot == filled_.end())
        return;
    // The portrait outlives its entry: it fades where it stands, then the others close up, then it
    // is removed. The entry goes at once, so `curCount` and `getLineup` are right during the fade.
    slot->view->run(act::sequence({act::fadeOut(kSlideSeconds), act::call([this] { slideToSlots(); }), act::remove()}));
    filled_.erase(slot);
}

void SelectHelperLineupLayer::slideToSlots() {
    int slot = 0;
    for (Filled& filled : filled_) {
        const Vec2 place = placeOf(++slot);
        // An unfinished slide still aims at an earlier slot and would pull against the new one.
        filled.view->stopAction(filled.slide);
        if (filled.view->position() != place)
            filled.slide = filled.view->run(act::moveTo(kSlideSeconds, place));
    }
}

} // namespace qm
