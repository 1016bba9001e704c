/*
 * Tracks the pending tutorial groups and decides when one may open. `init` parses the stored list
 * and makes its first nonzero entry the running group; `check_Condition` switches to another group
 * once its condition holds, and `nextNewerStep` zeroes the running entry and joins the list again.
 * Conditions about a hero depend on the context set beforehand.
 */
#include "game/data/NewerInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/Training.h"
#include "game/data/task/TaskMainInfo.h"
#include "platform/core/Value.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kClaimTaskSection = 1006;
constexpr int kDailyTaskSection = 1007;
constexpr int kEliteChapterSection = 1021;
constexpr int kLowestEnchantableRank = 2;

bool hasReached(int sectionId) {
    return taskMainInfo().getSectionBySysId(sectionId) != nullptr;
}

/// By the training screen's own rule, which also knows the top star. The player's cards are always parsed.
bool someHeroCanGainAStar() {
    return std::ranges::any_of(cardMainInfo().CardInfosIndex, [](const CardInfo* card) { return canStarUp(*card); });
}

// A slot whose id has no equipment row counts as not enchantable.
bool isEnchantable(const CardInfo& card, int slot) {
    const EquipmentRow* piece = staticData().EquipmentData.find(card.cardBroken->slaveCard[slot]);
    return piece && piece->rank >= kLowestEnchantableRank;
}

} // namespace

void NewerInfo::init(std::string_view progress) {
    *this = {};
    // "0,501,x,601" becomes {0, 501, 601}, and 501 is the group to go on from.
    for (const std::string& entry : split(progress, ",")) {
        if (const auto id = Value(entry).get<int>())
            newerIndex.push_back(*id);
    }
    if (const auto pending = std::ranges::find_if(newerIndex, [](int id) { return id != 0; });
        pending != newerIndex.end())
        curNewerIndex = startIndex = *pending;
}

bool NewerInfo::check_Index(TutorialStep step) const {
    return step != TutorialStep::None && std::ranges::find(newerIndex, static_cast<int>(step)) != newerIndex.end();
}

// Tests the condition alone; whether the group is still pending is for `check_Index` to say.
bool NewerInfo::check_Condition(TutorialStep group) {
    if (!mayOpen(group))
        return false;
    curNewerIndex = startIndex = static_cast<int>(group);
    return true;
}

bool NewerInfo::mayOpen(TutorialStep group) {
    const CardInfo* card = tempData ? cardMainInfo().getCardById(tempData->playerCardId) : nullptr;
    switch (group) {
    case TutorialStep::Opening:
    case TutorialStep::FirstRecruit:
    case TutorialStep::FirstBattle:
    case TutorialStep::WearEquipment:
    case TutorialStep::ChapterReward:
    case TutorialStep::Exchange:
    case TutorialStep::MailCategories:
        return true;
    case TutorialStep::AdvanceHero:
        return card && card->wearsAll();
    case TutorialStep::CompleteEquipment:
        return bagMainInfo().check_cardBroken();
    case TutorialStep::ClaimTask:
        // An assignment, not a comparison: the answer is kept for `RecruitFromFragments`, which
        // stays closed until this check and the one for `DailyTask` have both come out true.
        return check_501 = hasReached(kClaimTaskSection);
    case TutorialStep::DailyTask:
        return check_601 = hasReached(kDailyTaskSection);
    case TutorialStep::RecruitFromFragments:
        return check_501 && check_601;
    case TutorialStep::EliteChapter:
        return hasReached(kEliteChapterSection);
    case TutorialStep::StarUp:
        return someHeroCanGainAStar();
    case TutorialStep::Enchant:
        // A card implies that `tempData` is set, so just the slot has to be tested before it is
        // dereferenced.
        return card && tempData->slot && isEnchantable(*card, *tempData->slot);
    default:
        return false;
    }
}

std::string NewerInfo::nextNewerStep() {
    // With 501 running, {0, 501, 601} becomes {0, 0, 601} and 601 runs next; after the last entry
    // `startIndex` is 0. `curNewerIndex` stays as it was.
    if (auto running = std::ranges::find(newerIndex, startIndex); running != newerIndex.end()) {
        *running++ = 0;
        startIndex = running == newerIndex.end() ? 0 : *running;
    }
    return join(newerIndex);
}

} // namespace qm
