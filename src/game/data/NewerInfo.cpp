#include "game/data/NewerInfo.h"

#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "managers/NativeDbManager.h"
#include "platform/core/Value.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

/// The groups, by their first steps.
enum Group {
    kOpening = 1,
    kFirstRecruit = 10,
    kFirstBattle = 101,
    kWearEquipment = 201,
    kAdvanceHero = 205,
    kCompleteEquipment = 301,
    kClaimTask = 501,
    kDailyTask = 601,
    kRecruitFromFragments = 1200,
    kEliteChapter = 1501,
    kStarUp = 1601,
    kEnchant = 1701,
    kTaskBoard = 1801,
    kExchange = 1901,
};

constexpr int kClaimTaskSection = 1006;
constexpr int kDailyTaskSection = 1007;
constexpr int kEliteChapterSection = 1021;
constexpr int kLowestEnchantableRank = 2;

bool hasReached(int sectionId) {
    return taskMainInfo().getSectionBySysId(sectionId) != nullptr;
}

bool someHeroCanGainAStar() {
    return std::ranges::any_of(cardMainInfo().CardInfosIndex, [](const CardInfo* card) {
        const FragmentInfo* fragments = bagMainInfo().getSameFragmentByCardMark(card->cardMark);
        return fragments && fragments->num >= card->starNeedNum;
    });
}

bool isEnchantable(const CardInfo& card, int slot) {
    const EquipmentRow* piece = staticData().EquipmentData.find(card.cardBroken->slaveCard[slot]);
    return piece && piece->rank >= kLowestEnchantableRank;
}

} // namespace

void NewerInfo::init(std::string_view progress) {
    *this = {};
    for (const std::string& entry : split(progress, ",")) {
        if (const auto id = Value(entry).get<int>())
            newerIndex.push_back(*id);
    }
    if (const auto pending = std::ranges::find_if(newerIndex, [](int id) { return id != 0; });
        pending != newerIndex.end())
        curNewerIndex = startIndex = *pending;
}

bool NewerInfo::check_Index(int id) const {
    return id != 0 && std::ranges::find(newerIndex, id) != newerIndex.end();
}

bool NewerInfo::check_Condition(int id) {
    if (!mayOpen(id))
        return false;
    curNewerIndex = startIndex = id;
    return true;
}

bool NewerInfo::mayOpen(int id) {
    const CardInfo* card = tempData ? cardMainInfo().getCardById(tempData->playerCardId) : nullptr;
    switch (id) {
    case kOpening:
    case kFirstRecruit:
    case kFirstBattle:
    case kWearEquipment:
    case kTaskBoard:
    case kExchange:
        return true;
    case kAdvanceHero:
        return card && card->wearsAll();
    case kCompleteEquipment:
        return bagMainInfo().check_cardBroken();
    case kClaimTask:
        return check_501 = hasReached(kClaimTaskSection);
    case kDailyTask:
        return check_601 = hasReached(kDailyTaskSection);
    case kRecruitFromFragments:
        return check_501 && check_601;
    case kEliteChapter:
        return hasReached(kEliteChapterSection);
    case kStarUp:
        return someHeroCanGainAStar();
    case kEnchant:
        return card && tempData->slot && isEnchantable(*card, *tempData->slot);
    default:
        return false;
    }
}

std::string NewerInfo::nextNewerStep() {
    if (auto running = std::ranges::find(newerIndex, startIndex); running != newerIndex.end()) {
        *running++ = 0;
        startIndex = running == newerIndex.end() ? 0 : *running;
    }
    return join(newerIndex);
}

} // namespace qm
