/*
 * Keeps the player's cards in a map by id, with a list of pointers into it that gives the order
 * for screens and searches. Cards from replies enter through `initNewCard`, which stores and
 * parses them, and set `isResetSort`. Later replies change a card in place and have it derived
 * anew. The card book and its portraits are built apart from the owned cards.
 */
#include "game/data/card/CardMainInfo.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/card/Training.h"
#include "platform/core/Value.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

// Searches in list order, so when several cards match, the current sorting decides which one is
// found.
const CardInfo* firstOf(const std::vector<const CardInfo*>& cards, auto matches) {
    const auto found = std::ranges::find_if(cards, matches, &CardInfo::cardId);
    return found == cards.end() ? nullptr : *found;
}

} // namespace

CardMainInfo::CardMainInfo() {
    initLineup();
}

void CardMainInfo::initCards(const std::vector<CardRecord>& cards) {
    // The list points into the map, so both are emptied together; pointers to the old cards held
    // elsewhere end here too.
    CardInfosIndex.clear();
    CardInfos.clear();
    initNewCards(cards);
}

void CardMainInfo::initNewCards(const std::vector<CardRecord>& cards) {
    isResetSort = true;
    for (const CardRecord& card : cards) {
        initNewCard(card);
    }
}

CardInfo& CardMainInfo::initNewCard(const CardRecord& card) {
    isResetSort = true;
    // Map nodes do not move when others are added, which keeps the listed pointers valid. For an
    // id already held, the entry is overwritten and keeps its single place in the list.
    const auto [entry, isNew] = CardInfos.try_emplace(card.id);
    if (isNew) {
        CardInfosIndex.push_back(&entry->second);
    }
    return entry->second.init2(card).parse();
}

// The cards come back unparsed, so a caller that needs attributes or names has to call `parse` on
// them.
std::vector<CardInfo> CardMainInfo::calcAddCards(const std::vector<CardRecord>& cards) {
    isResetSort = true;
    std::vector<CardInfo> made;
    for (const CardRecord& card : cards) {
        made.emplace_back().init2(card);
    }
    return made;
}

const CardInfo* CardMainInfo::getCardById(int id) const {
    const auto found = CardInfos.find(id);
    return found == CardInfos.end() ? nullptr : &found->second;
}

CardInfo* CardMainInfo::findCard(int id) {
    const auto found = CardInfos.find(id);
    return found == CardInfos.end() ? nullptr : &found->second;
}

const CardInfo* CardMainInfo::getCardByCardId(int cardId) const {
    return firstOf(CardInfosIndex, [&](int form) { return form == cardId; });
}

void CardMainInfo::sortIndex(CardOrder order) {
    sortCards(CardInfosIndex, order);
}

const CardInfo* CardMainInfo::getCardByCardMark(std::string_view cardMark) const {
    return firstOf(CardInfosIndex, [&](int form) { return listHas(cardMark, form); });
}

// Level and exp are both written before the refresh, because the derived totals depend on the two
// together.
void CardMainInfo::refreshCardExp(const std::vector<CardExpRow>& rows) {
    for (const CardExpRow& row : rows) {
        if (CardInfo* card = findCard(row.id)) {
            card->exp = row.exp;
            card->level = row.level;
            card->cardCombat = row.cardCombat;
            card->refreshLevelupInfo();
        }
    }
}

void CardMainInfo::initHistoryCard(const Value& rows) {
    HistoryCards.clear();
    HeadImages.clear();
    for (const Value& row : rows.items()) {
        HistoryCards.push_back({.id = row.column(1).toInt(), .state = row.column(2).toInt()});
        const CardHistoryInfo& entry = HistoryCards.back().parse();
        // Portraits are told apart by image alone: if two entries share an image, the first one's
        // name stays. The image is known only after `parse`.
        if (std::ranges::count(HeadImages, entry.image, &HeadImage::image) == 0) {
            HeadImages.push_back({entry.image, entry.name});
        }
    }
}

void CardMainInfo::initLineup() {
    LineupInfo = std::make_unique<class LineupInfo>(*this);
}

CardMainInfo& cardMainInfo() {
    return *player().CardMainInfo;
}

} // namespace qm
