#pragma once

#include "game/data/card/CardHistoryInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/data/card/LineupInfo.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

/// The player's cards and teams. Its cards are always parsed and keep their addresses until the next `initCards`.
enum class CardOrder;

class CardMainInfo {
public:
    struct HeadImage {
        int image = 0;
        std::string name;
    };

    /// By the player's card id.
    std::map<int, CardInfo> CardInfos;
    /// The same cards in order of arrival, until the training screen sorts them. Screens read the cards through it; a
    /// handler writes one that it finds with `findCard` or in `CardInfos`.
    std::vector<const CardInfo*> CardInfosIndex;
    std::unique_ptr<class LineupInfo> LineupInfo;
    int CurrentSortTag = 6;
    /// Set when cards are added; the training screen clears it once it has sorted them in.
    bool isResetSort = true;

    /// With no reply: the order of the training screen's list, which it keeps from one opening to the next.
    void sortBy(int order) { CurrentSortTag = order; }
    /// With no reply: whether cards have come since the training screen last sorted them in, which it does now.
    bool takeResort() { return std::exchange(isResetSort, false); }
    /// With no reply: the training screen sorts `CardInfosIndex` in the order that it shows.
    void sortIndex(CardOrder order);
    std::vector<CardHistoryInfo> HistoryCards;
    /// The distinct portraits of the card book.
    std::vector<HeadImage> HeadImages;

    CardMainInfo();
    CardMainInfo(const CardMainInfo&) = delete;
    CardMainInfo& operator=(const CardMainInfo&) = delete;

    /// Replaces all cards. Read a reply's rows with CardRecord::fromRows.
    void initCards(const std::vector<CardRecord>& cards);
    void initNewCards(const std::vector<CardRecord>& cards);
    /// A card whose id is already held replaces that one.
    CardInfo& initNewCard(const CardRecord& card);
    /// Makes the cards without storing them.
    std::vector<CardInfo> calcAddCards(const std::vector<CardRecord>& cards);

    // These give null when the player has no such card.
    const CardInfo* getCardById(int id) const;
    const CardInfo* getCardByCardId(int cardId) const;
    /// The player's form of the hero whose forms the mark lists.
    const CardInfo* getCardByCardMark(std::string_view cardMark) const;
    /// The card of that id, for the handler that stores into it.
    CardInfo* findCard(int id);

    /// Rows of cards that the player does not own are passed over.
    void refreshCardExp(const std::vector<CardExpRow>& rows);
    /// Fills the card book from rows [card id, state].
    void initHistoryCard(const Value& rows);
    void initLineup();

    void fields(auto& field) { field("cards", CardInfos)("lineup", LineupInfo); }
};

/// That of the player-data root.
CardMainInfo& cardMainInfo();

} // namespace qm
