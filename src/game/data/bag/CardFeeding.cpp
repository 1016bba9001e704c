/*
 * Shares out one stack of potions in memory: the constructor copies the count and the exp per
 * potion from the bag, and each `calLevel` moves one card's entry forward and takes one potion off
 * the copy.
 */
#include "game/data/bag/CardFeeding.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"

#include <fmt/format.h>

namespace qm {

CardFeeding::CardFeeding(int playerPropsId) : playerPropsId_(playerPropsId) {
    if (const PropsInfo* potions = bagMainInfo().findProp(playerPropsId)) {
        currentPropsNum_ = potions->num;
        expPerPotion_ = potions->row->detailValue;
    }
}

CardFeeding::Outcome CardFeeding::calLevel(const CardRecord& card) {
    if (currentPropsNum_ <= 0)
        return {};
    // A card's first offer starts from its stored level and exp; later ones go on from the entry.
    // The entry stays even if nothing is gained, with a `usedNum` of 0.
    Entry& entry = entries_.try_emplace(card.id, Entry{{card.level, card.exp}}).first->second;
    const auto [progress, capped] =
        gainCardExp(staticData(), entry.current, expPerPotion_, userInfo().PlayerLevel->cardLevelLimit);
    const bool fed = progress != entry.current;
    if (fed) {
        entry = {progress, entry.usedNum + 1};
        --currentPropsNum_;
    }
    return {fed, capped};
}

std::string CardFeeding::cardIds() const {
    std::string text;
    for (const auto& [id, entry] : entries_)
        text += fmt::format("{},{};", id, entry.usedNum);
    return text;
}

int expPercent(CardProgress progress) {
    const Amount needExp = staticData().CardLevelData.orBlank(progress.level).needExp;
    // Multiplying first keeps the fraction: 50 of 200 gives 5000 / 200 = 25. A level that needs no
    // exp gives 0.
    return needExp > 0 ? static_cast<int>(progress.exp * 100 / needExp) : 0;
}

} // namespace qm
