/*
 * Feeds potions from one stack to the cards that the player holds down, counting locally in
 * `feeding_` and sending the result once, at the end. A press feeds its card at once and marks its
 * gauge as held. The timer then moves each gauge a step towards what the card has been fed, and
 * feeds a held card again only when its gauge has caught up, so the bar sets the pace. A touch
 * outside stops the timer and either sends or closes.
 */
#include "game/views/layers/bag/BagExpCardBook.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/BagLogic.h"
#include "platform/native/ui/Toast.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

constexpr double kTick = 0.05;
constexpr int kPercentPerTick = 10;
constexpr Vec2 kHintPlace{480, 584};
constexpr char kNoneLeft[] = "bag.book.none_left";

std::vector<CardBookEntry> strongestFirst() {
    std::vector<const CardInfo*> cards = cardMainInfo().CardInfosIndex;
    // Negating the combat value puts the highest first; equal values go by the lower card id.
    // Cards 7, 3 and 5 with 900, 1200 and 900 come out as 3, 5, 7.
    std::ranges::stable_sort(cards, {},
                             [](const CardInfo* card) { return std::pair(-card->cardCombat, card->cardId); });
    std::vector<CardBookEntry> entries;
    entries.reserve(cards.size());
    for (const CardInfo* card : cards)
        entries.push_back(CardBookEntry::of(*card));
    return entries;
}

} // namespace

BagExpCardBook::BagExpCardBook(int playerPropsId)
    : CardBook({.onCardTouch = [this](CardBookItem& cell, TouchPhase phase) { onCardClick(cell, phase); }}),
      feeding_(playerPropsId) {
    keepArrowsShown();
    addAt<Sprite>(kHintPlace, "bag_ui/book_hint_bg.png");
    ui::createLabel(
        {.language = "bag.book.hint", .color = COLOR::FONT7, .stroke = 2, .pos = kHintPlace, .parent = this});
    updata_Content(strongestFirst());
    timer_ = scheduler::scheduleGlobal(
        *this, [this](double) { schExp(); }, kTick);
}

void BagExpCardBook::touchedOutside() {
    // Only the first touch outside counts, so the feeding cannot be sent twice.
    if (std::exchange(closing_, true))
        return;
    // Stopped before sending, so that a card still held takes no more potions after that.
    scheduler::unscheduleGlobal(timer_);
    // With nothing fed there is no request whose answer would remove the book, so it removes
    // itself one tick later.
    if (feeding_.usedExpCards().empty())
        scheduler::performWithDelayGlobal(
            *this, [this] { fun_close(); }, kTick);
    else
        logic<BagLogic>().send_PropUsedCardExp(feeding_);
}

void BagExpCardBook::onCardClick(CardBookItem& cell, TouchPhase phase) {
    if (phase == TouchPhase::Began && !closing_)
        press(cell);
    else if (phase != TouchPhase::Moved && gauges_.contains(cell.data.id))
        gauges_[cell.data.id].held = false;
}

void BagExpCardBook::press(CardBookItem& cell) {
    if (feeding_.currentPropsNum() <= 0)
        return ui::pop::show(zq::text(kNoneLeft));
    warnWhenUsedUp_ = feeding_.currentPropsNum() > 1;
    const CardBookEntry& card = cell.data;
    // A card pressed before keeps its gauge as it stands, because `try_emplace` ignores the new
    // start values; its bar does not jump back.
    gauges_.try_emplace(card.id, Gauge{cell, *card.cardLevel, *card.expPercent}).first->second.held = true;
    feed(card.id);
}

void BagExpCardBook::feed(int playerCardId) {
    const auto [fed, capped] = feeding_.calLevel(*cardMainInfo().getCardById(playerCardId));
    if (capped)
        ui::pop::show(zq::text("bag.book.capped"));
    else if (fed)
        ui::pop::show(ui::textOf("bag.book.left", feeding_.currentPropsNum()));
}

void BagExpCardBook::schExp() {
    for (auto& [id, gauge] : gauges_) {
        if (climb(gauge, feeding_.usedExpCards().at(id).current))
            continue;
        // The flag is cleared when the message shows, so one press brings it up once at most, even
        // with several gauges.
        if (feeding_.currentPropsNum() <= 0 && std::exchange(warnWhenUsedUp_, false))
            ui::pop::show(zq::text(kNoneLeft));
        else if (feeding_.currentPropsNum() > 0 && gauge.held)
            feed(id);
    }
}

bool BagExpCardBook::climb(Gauge& gauge, CardProgress target) {
    // From level 4 at 70% to level 5 at 25%, the steps are 80, 90, level 5 at 0, then 10, 20 and
    // 25; the next call returns false.
    if (gauge.level < target.level) {
        gauge.percent += kPercentPerTick;
        if (gauge.percent >= 100) {
            ++gauge.level;
            gauge.percent = 0;
        }
    } else if (gauge.percent < expPercent(target)) {
        gauge.percent = std::min(gauge.percent + kPercentPerTick, expPercent(target));
    } else {
        return false;
    }
    gauge.cell->showLevel(gauge.level);
    gauge.cell->showExp(gauge.percent);
    return true;
}

} // namespace qm
