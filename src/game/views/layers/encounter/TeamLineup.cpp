/*
 * Draws a line-up's text as a row of card icons and reports which entries it could show. An icon's
 * place follows the entry's position in the text, while the returned text is closed up, so a
 * caller that stores it loses the gaps at the next showing.
 */
#include "game/views/layers/encounter/TeamLineup.h"

#include "game/data/card/CardMainInfo.h"
#include "game/views/public/node/CardSprite.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <vector>

namespace qm {
namespace {

constexpr double kFirstX = 34;
/// Of a small card, which so fits the strip's height.
constexpr double kIconScale = 0.8;

} // namespace

void TeamLineup::initListener(std::function<void()> onClick) {
    listenTouches({.began = [this](const Touch& touch) { return containsWorldPoint(touch.location); },
                   .ended =
                       [this, onClick = std::move(onClick)](const Touch& touch) {
                           if (containsWorldPoint(touch.location))
                               onClick();
                       },
                   .swallow = true});
}

std::string TeamLineup::initItem(const std::string& lineup) {
    removeAllChildren();
    std::vector<int> kept;
    const std::vector<std::string> entries = split(lineup, ",");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CardInfo* card = entries[i].empty() ? nullptr : cardMainInfo().getCardById(toint(entries[i]));
        if (!card)
            continue;
        kept.push_back(card->id);
        // Placed by i and not by the number kept: with "12,99,31" and no card 99, the icons stand
        // at x 34 and 212, and only 12 and 31 are returned.
        auto& icon = addAt<CardSprite>({static_cast<double>(i) * spacing_ + kFirstX, kSize.height / 2});
        icon.initCard(card->cardInfo->type, card->cardInfo->image, kPortraitFocus);
        icon.setScale(kIconScale);
    }
    return join(kept);
}

} // namespace qm
