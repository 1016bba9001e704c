/*
 * Keeps the state of three slot machines: the prizes of the last spin, the strips on which the
 * reels stop and the times of free spins. A reply's row becomes a prize with a reel symbol and
 * goods to show, and storing the result writes those symbols into the cells around the middle of
 * freshly reordered strips. The strips come from a fixed series of swaps, not from a random
 * source.
 */
#include "game/data/lottery/TigerMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "platform/core/Value.h"
#include "rules/SpinRules.h"
#include "util/LocalTime.h"

#include <ranges>
#include <utility>

namespace qm {
namespace {

constexpr int kFragmentSymbol = 4;
constexpr int kHeroSymbol = 5;
constexpr int kMiddleCell = 3;
constexpr int kPrizesAReel = 3;
constexpr std::pair<int, int> kShuffle[] = {{1, 3}, {2, 6}, {5, 7}, {3, 5}, {1, 4}};

struct PrizeLook {
    int symbol;
    NodeType nodeType;
};

// Several kinds share one symbol: both sorts of fragments show 4 and the heroes show 5. A number
// without a case keeps itself as its symbol and has no goods.
PrizeLook lookOf(int number) {
    switch (number) {
    case 1:
    case 2:
    case 3:
        return {number, NodeType::Prop};
    case static_cast<int>(PrizeKind::HeroFragments):
        return {kFragmentSymbol, NodeType::CardFragment};
    case static_cast<int>(PrizeKind::Hero):
    case 8:
    case 9:
    case 10:
        return {kHeroSymbol, NodeType::Card};
    case static_cast<int>(PrizeKind::HighEquipment):
    case static_cast<int>(PrizeKind::LowEquipment):
        return {number, NodeType::Equipment};
    case static_cast<int>(PrizeKind::EquipFragments):
        return {kFragmentSymbol, NodeType::EquipFragment};
    default:
        return {number, NodeType::Empty};
    }
}

} // namespace

Prize Prize::read(const Value& row) {
    const PrizeLook kind = lookOf(row.require<int>(1));
    const int count = row.require<int>(3);
    // The row [8, 20, 30] is a hero with a count above 1, so it gives 30 fragments of id 20 but
    // keeps the hero's symbol; [8, 20, 1] gives the hero.
    const bool split = kind.nodeType == NodeType::Card && count > 1;
    return {.imgIndex = kind.symbol,
            .itemData = GoodsLook::of(split ? NodeType::CardFragment : kind.nodeType, row.require<int>(2)),
            .num = count,
            .isFragment = split};
}

bool Prize::isHero() const {
    // The symbol is tested instead of the card type, so a hero who came as fragments counts too.
    return imgIndex == kHeroSymbol && itemData.nodeType != NodeType::Empty;
}

TigerInfo::TigerInfo() : localTime(nowSeconds()) {
    // Each call carries on from the order that the last one left, so the three strips start out
    // different.
    for (ReelStrip& strip : showList)
        strip = Random_Def_ShowList();
}

void TigerInfo::init(std::vector<Prize> prizes) {
    randomList = std::move(prizes);
    // Results of other sizes than those handled here are stored in randomList but leave the strips
    // as they were.
    if (randomList.size() == 1) {
        showList[1] = Random_Def_ShowList();
        showList[1][kMiddleCell] = randomList.front().imgIndex;
    } else if (std::ssize(randomList) >= kReels * kPrizesAReel) {
        // Prizes 1 to 3 fill cells 2 to 4 of the first strip, 4 to 6 those of the second and 7 to
        // 9 those of the third. The size test above keeps the iterator within the list.
        auto prize = randomList.begin();
        for (ReelStrip& strip : showList) {
            strip = Random_Def_ShowList();
            for (int cell = kMiddleCell - 1; cell <= kMiddleCell + 1; ++cell)
                strip[cell] = prize++->imgIndex;
        }
    }
}

void TigerInfo::freeAfter(int seconds) {
    localTime = nowSeconds();
    // Both times come from one reading of the clock, so a wait of 0 makes them equal.
    freeTime = localTime + seconds;
}

ReelStrip TigerInfo::Random_Def_ShowList() {
    // The swaps stay in def_showList. From 1 2 3 4 5 6 7 the first call gives 4 6 7 3 1 2 5, and
    // the next starts from there. The caller gets a copy, so prize symbols written into a strip
    // don't disturb the seven.
    for (const auto& [one, other] : kShuffle)
        std::swap(def_showList[one], def_showList[other]);
    return def_showList;
}

TigerInfo& TigerMainInfo::of(Machine machine) {
    return machine == Machine::Gold ? GoldTigerInfo : machine == Machine::Money ? MoneyTigerInfo : SoulTigerInfo;
}

void TigerMainInfo::initSoulList(const std::vector<int>& cardIds) {
    soulList.clear();
    // The cut comes before the lookup: an id without a row shortens the list, and no later id
    // takes its place.
    for (const int id : cardIds | std::views::take(kSoulHeroes)) {
        if (const CardRow* row = staticData().CardData.find(id))
            soulList.push_back(row);
    }
}

void TigerMainInfo::initFree(const FreeSpins& spins) {
    // The test is for presence, so a reply of 0 free spins is stored as well.
    if (spins.goldFree)
        GoldTigerInfo.freeNum = spins.goldFree;
    if (spins.goldFreeTime)
        GoldTigerInfo.freeAfter(*spins.goldFreeTime);
    if (spins.moneyFreeTime)
        MoneyTigerInfo.freeAfter(*spins.moneyFreeTime);
}

TigerMainInfo& tigerMainInfo() {
    return *player().TigerMainInfo;
}

} // namespace qm
