/*
 * Keeps the state of the sea run and applies the server's replies to it. A fight passes through in
 * steps: `cacheReadyInfo` stores who takes part, `getCardsHpAndEnergy` turns what the fighters had
 * left into rows, `cacheFightRows` holds these while the result is sent, and `storeFight` writes
 * them back into the posts, cards, helpers and lineup. Posts are found by id and kept sorted by
 * it, which `getCurPost` depends on.
 */
#include "game/data/sea/SeaMainInfo.h"

#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "platform/core/Value.h"
#include "rules/tables/CardRows.h"
#include "util/LocalTime.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace qm {
namespace {

constexpr int kSecondsPerHour = 3600;

// Rounds down before clamping, so a fighter with 0.7 HP left is stored as 0 and counts as dead in
// `updateLineup`; -12.5 gives 0 as well.
int clampedHp(double hp) {
    return static_cast<int>(std::max(0.0, std::floor(hp)));
}

// Rounded down like HP, but without the clamp at 0.
int energyOf(double energy) {
    return static_cast<int>(std::floor(energy));
}

/// Skips cards that are not the player's.
void storeCardRows(const std::vector<SeaCardRow>& rows) {
    for (const SeaCardRow& row : rows) {
        if (CardInfo* card = cardMainInfo().findCard(row.id)) {
            card->seaCurHp = row.hp;
            card->seaHp = row.maxHp;
            card->seaEnergy = row.energy;
        }
    }
}

} // namespace

std::vector<SeaOpponentCard> SeaOpponentCard::fromRows(const Value& rows) {
    std::vector<SeaOpponentCard> cards;
    for (const Value& row : rows.items()) {
        const int star = row.require<int>(2);
        // One star count outside 0 to `kTopStar` rejects the whole team, so no partial list gets
        // out.
        if (star < 0 || star > kTopStar)
            throw ValueError("a holder's hero of " + std::to_string(star) + " stars");
        cards.push_back({row.require<int>(1), star, row.require<int>(3), row.require<int>(4)});
    }
    return cards;
}

std::vector<SeaCardRow> SeaCardRow::fromRows(const Value& rows) {
    std::vector<SeaCardRow> cards;
    for (const Value& row : rows.items())
        cards.push_back({row.require<int>(1), row.require<int>(2), row.require<int>(3), row.require<int>(4)});
    return cards;
}

SeaAdventure SeaAdventure::read(const Value& reply) {
    return {reply.require<std::string>("playerPicId"), reply.require<int>("playerLevel"),
            reply.require<std::string>("playerName"), SeaOpponentCard::fromRows(reply.requireList("cards"))};
}

SeaStatusEntity SeaStatusEntity::init(const Value& row) {
    return {.id = row.require<int>(1),
            .status = static_cast<SeaPostStatus>(row.require<int>(2)),
            .box = static_cast<SeaBoxState>(row.require<int>(3))};
}

void SeaStatusEntity::reset() {
    status = SeaPostStatus::Locked;
    box = SeaBoxState::None;
    adventure.reset();
}

const SeaStatusEntity& SeaMainInfo::getCurPost() const {
    // Static, so that the reference returned for an empty list stays valid.
    static const SeaStatusEntity none{.id = 1};
    if (seaStatusInfos.empty())
        return none;
    const SeaStatusEntity* current = &seaStatusInfos.front();
    for (const SeaStatusEntity& post : seaStatusInfos) {
        // Relies on ascending ids: each passed post takes over from the one before, then an open
        // post beyond it wins. With 1 and 2 passed, 3 open and 4 locked, the result is 3; with all
        // passed, it is the last.
        if (post.status == SeaPostStatus::Passed || (post.status == SeaPostStatus::Open && post.id > current->id))
            current = &post;
    }
    return *current;
}

SeaStatusEntity* SeaMainInfo::post(int postId) {
    // `std::as_const` selects the const overload; without it this method would call itself
    // forever.
    return const_cast<SeaStatusEntity*>(std::as_const(*this).post(postId));
}

// The pointer leads into `seaStatusInfos` and dangles once `parseSeaMain` replaces the list.
const SeaStatusEntity* SeaMainInfo::post(int postId) const {
    const auto found = std::ranges::find(seaStatusInfos, postId, &SeaStatusEntity::id);
    return found == seaStatusInfos.end() ? nullptr : &*found;
}

void SeaMainInfo::endTravel(int postId) {
    if (SeaStatusEntity* arrived = post(postId))
        arrived->isToolRun = false;
}

const SeaAdventure* SeaMainInfo::getAdventureInfoById(int postId) const {
    for (const SeaStatusEntity& post : seaStatusInfos) {
        if (post.id == postId && post.adventure)
            return &*post.adventure;
    }
    return nullptr;
}

std::string SeaMainInfo::getNeedCalcHpCards() const {
    std::string ids;
    for (const auto& [id, card] : cardMainInfo().CardInfos) {
        // The comma goes before each id but the first, so 4 and 9 give "4,9" and no match gives an
        // empty string.
        if (!card.seaCurHp)
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
    }
    return ids;
}

void SeaMainInfo::parseSeaMain(std::vector<SeaStatusEntity> posts, int num, Amount metal) {
    // Every reader indexes the posts by id, so they are kept in that order whatever the reply's.
    std::ranges::stable_sort(posts, {}, &SeaStatusEntity::id);
    // The old posts go entirely: a holder or a pending trip survives only if `posts` already
    // carries it.
    seaStatusInfos = std::move(posts);
    resetNum = num;
    rareMetal = metal;
}

void SeaMainInfo::parseSeaAdventure(int postId, const SeaAdventure& adventure) {
    for (SeaStatusEntity& post : seaStatusInfos) {
        if (post.id == postId)
            post.adventure = adventure;
    }
}

void SeaMainInfo::parseSeaHelper(const std::vector<SeaCardRow>& cards, std::vector<CardInfo> helpers) {
    // Set even when the list is empty, so that "no helpers" also counts as an answer.
    isHelperParse = true;
    storeCardRows(cards);
    for (CardInfo& helper : helpers)
        helper.parse();
    // Once one helper is hired, the others are no longer on offer. The check comes first because
    // the erase alone would empty a list in which nobody is hired yet.
    if (std::ranges::any_of(helpers, &CardInfo::isHire))
        std::erase_if(helpers, [](const CardInfo& helper) { return !helper.isHire; });
    seaHelperInfos = std::move(helpers);
}

void SeaMainInfo::parseCalcCard(const std::vector<SeaCardRow>& cards) {
    storeCardRows(cards);
}

void SeaMainInfo::parseSeaHire(int memberId, Amount gold) {
    const auto helper = std::ranges::find(seaHelperInfos, memberId, &CardInfo::memberId);
    if (helper != seaHelperInfos.end()) {
        // Copied out first, because assigning the new list destroys the element that `helper`
        // points to.
        CardInfo hired = *helper;
        hired.isHire = true;
        seaHelperInfos = {std::move(hired)};
    }
    // The new balance, not a difference; it is stored even if the helper was not found.
    userInfo().gold = gold;
}

void SeaMainInfo::parseSeaFight(CombatLineup playerCardList, CombatLineup npcCardList) {
    selfEntities = std::move(playerCardList);
    rivalEntites = std::move(npcCardList);
}

void SeaMainInfo::parseReward(int postId, const Reward& reward, Amount metal) {
    if (SeaStatusEntity* opened = post(postId))
        opened->box = SeaBoxState::Opened;
    parseTaskResult(reward);
    // Here `metal` is the amount gained and is added: 120 and a reward of 30 make 150.
    // `parseSeaMain` and `parseBuyCommondity` are given the new total instead.
    rareMetal += metal;
}

void SeaMainInfo::parseSeaReset() {
    --resetNum;
    for (SeaStatusEntity& each : seaStatusInfos)
        each.reset();
    // Must come after the loop, which locks post 1 along with the rest.
    if (SeaStatusEntity* first = post(1))
        first->status = SeaPostStatus::Open;
    seaLineup.clear();
    cacheLineup.clear();
    npcCards.clear();
    friendCard.reset();
}

void SeaMainInfo::parseMarketList(std::optional<int> isRefresh, int shopRefreshCount, int nextHour,
                                  std::vector<StoreGoodsInfo> goods) {
    refreshCount = shopRefreshCount;
    goodsInfos = std::move(goods);

    const LocalTime now;
    refreshTime = nextHour;
    // An hour that has passed today comes tomorrow; so does the current one once the renewal that it was due for has
    // been asked for, or else the market would ask again every second until the hour is over.
    if (refreshTime < now.hour || (refreshTime == now.hour && isRefresh == 0))
        refreshTime += 24;
    // At 13:20:15 with a renewal at 12, `refreshTime` is 36 and 23 * 3600 - 1200 - 15 = 81585
    // seconds remain. If the renewal hour is the current one and was not moved to tomorrow, the
    // result is 0 or negative, which `coolDown` reports as 0.
    perCoolingTime = (refreshTime - now.hour) * kSecondsPerHour - now.min * 60 - now.sec;
}

void SeaMainInfo::parseBuyCommondity(Amount metal, const Reward& goods) {
    rareMetal = metal;
    Reward items = goods;
    // The copy loses its exp, gold and money, so `parseTaskResult` applies only the rest of the
    // reward.
    items.exp = items.gold = items.money = 0;
    parseTaskResult(items);
}

void SeaMainInfo::cacheReadyInfo(std::vector<int> lineup, std::optional<CardInfo> helper,
                                 std::vector<SeaOpponentCard> rivals) {
    seaLineup = std::move(lineup);
    friendCard = std::move(helper);
    npcCards = std::move(rivals);
}

SeaFightRows SeaMainInfo::getCardsHpAndEnergy(const std::vector<SeaFighterLeft>& selfCards,
                                              const std::vector<SeaFighterLeft>& rivalCards) const {
    SeaFightRows rows;
    const SeaFighterLeft* helper = nullptr;
    for (const SeaFighterLeft& card : selfCards) {
        // Id 0 marks the hired helper. Other fighters are reported only if their card is in
        // `seaLineup`.
        if (card.id == 0)
            helper = &card;
        else if (std::ranges::count(seaLineup, card.id) > 0)
            rows.ownRows.push_back(Value::row(card.id, clampedHp(card.hp), energyOf(card.energy)));
    }
    // The helper's fighter id 0 names nobody, so the row carries his lender's member id, by which
    // `updateCardInfos` finds him again.
    if (friendCard && helper)
        rows.helperRows.push_back(Value::row(friendCard->memberId, clampedHp(helper->hp), energyOf(helper->energy)));
    for (const SeaFighterLeft& card : rivalCards) {
        rows.rivalRows.push_back(Value::row(card.id, clampedHp(card.hp), energyOf(card.energy)));
        rows.opponentCardRows.push_back(Value::row(card.cardId, clampedHp(card.hp), energyOf(card.energy)));
    }
    return rows;
}

void SeaMainInfo::updatePost(int postId, int outcome) {
    if (outcome != 2 && outcome != 3)
        return;
    if (SeaStatusEntity* passed = post(postId)) {
        passed->status = SeaPostStatus::Passed;
        passed->box = SeaBoxState::Openable;
    }
    // After the last post there is no next one, and nothing opens. Otherwise passing post 4 opens
    // post 5 and marks the trip to it as still to be shown.
    if (SeaStatusEntity* next = post(postId + 1)) {
        next->status = SeaPostStatus::Open;
        next->isToolRun = true;
    }
}

void SeaMainInfo::updateCardInfos(int postId, const SeaFightRows& rows) {
    for (const Value& row : rows.ownRows) {
        if (CardInfo* card = cardMainInfo().findCard(row.column(1).toInt())) {
            card->seaCurHp = row.column(2).toInt();
            card->seaEnergy = row.column(3).toInt();
        }
    }
    for (const Value& row : rows.helperRows) {
        for (CardInfo& helper : seaHelperInfos) {
            if (helper.memberId == row.column(1).toInt()) {
                helper.seaCurHp = row.column(2).toInt();
                helper.seaEnergy = row.column(3).toInt();
            }
        }
    }
    // The rivals' HP can only be kept where the holder has been described.
    SeaStatusEntity* fought = post(postId);
    if (!fought || !fought->adventure)
        return;
    // Two rivals of one kind are told apart by their order: the n-th row of a kind is the n-th card of that kind.
    std::map<int, int> seen;
    for (const Value& row : rows.opponentCardRows) {
        const int kind = row.column(1).toInt();
        // For rows of kinds 7, 3, 7 the last gets occurrence 1: the first card of kind 7 counts it
        // down to 0 and the second takes the HP. Cards of other kinds leave the count alone. A
        // rival missing from the rows would shift those after it, so the dead need their rows too.
        int occurrence = seen[kind]++;
        for (SeaOpponentCard& card : fought->adventure->cards) {
            if (card.cardId == kind && occurrence-- == 0) {
                card.hp = row.column(2).toInt();
                break;
            }
        }
    }
}

// A lost fight leaves the posts as they are, yet its HP and energy losses are still stored.
void SeaMainInfo::storeFight(int postId, int outcome) {
    updatePost(postId, outcome);
    updateCardInfos(postId, fightRows);
    updateLineup(fightRows);
}

void SeaMainInfo::updateLineup(const SeaFightRows& rows) {
    // A card stays only if it has a row with HP above 0, so one without a row goes too. From 11,
    // 0, 12 with 11 dead and 12 alive, 0 and 12 remain; the helper's 0 is decided below.
    std::erase_if(cacheLineup, [&](int id) {
        return id != 0 && std::ranges::none_of(rows.ownRows, [&](const Value& row) {
                   return row.column(1).toInt() == id && row.column(2).toInt() > 0;
               });
    });
    if (!rows.helperRows.empty() && rows.helperRows.front().column(2).toInt() <= 0) {
        friendCard.reset();
        // The lineup may hold no 0, and erasing the end iterator would be undefined behaviour.
        if (const auto helper = std::ranges::find(cacheLineup, 0); helper != cacheLineup.end())
            cacheLineup.erase(helper);
    }
}

SeaMainInfo& seaInfo() {
    return *player().SeaMainInfo;
}

} // namespace qm
