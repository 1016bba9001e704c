/*
 * Fills a ladder window with what is known of one rival: the defending cards in a centred row, the
 * rival's item without its challenge part, the power, the rank, and two lines of text. Everything
 * is read from the rival in the constructor, and nothing is refreshed later. Closing is left to
 * the cover that addLadderWindow puts behind the window.
 */
#include "game/views/layers/ladder/PlayerLineUp.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/ladder/LadderItem.h"
#include "game/views/layers/ladder/LadderWindow.h"
#include "game/views/public/node/CardSprite.h"

namespace qm {
namespace {

constexpr double kCardPitch = 90;

} // namespace

PlayerLineUp::PlayerLineUp(const LadderEnemyInfo& rival) {
    Node& window = addLadderWindow(*this, "ladder.playerlineup");
    // A rival without details still gets a window: there are no cards, and both text lines show
    // their substitutes.
    const LadderDetail detail = rival.detail.value_or(LadderDetail{});
    // Centres the row on the window's middle, x = 320: five cards start at 320 - 90 * 4 / 2 = 140
    // and end at 500, and a single card stands at 320. The size becomes a double before 1 is taken
    // off, as an unsigned 0 would wrap round to a huge number.
    double x = kLadderWindow.width / 2 - kCardPitch * (static_cast<double>(detail.lineup.size()) - 1) / 2;
    for (const LadderLineupCard& card : detail.lineup) {
        auto& figure = window.addAt<CardSprite>({x, 300});
        figure.initCard(card.cardType, card.image);
        figure.initStar(card.star);
        window.addAt<Sprite>({x + 24, 276}, "ladder_ui/level_bg.png");
        ui::createLabel({.txt = card.level, .size = 16, .stroke = 1, .pos = {x + 24, 276}, .parent = &window});
        x += kCardPitch;
    }
    auto& item = window.addAt<LadderItem>({110, 150}, rival, false);
    // With no callbacks, a tap on the portrait only plays its sound, so the panel does not open
    // another one over itself.
    item.initFunc({}, {});

    ui::createSprite({.pic = "common/a_power_icon.png", .pos = {230, 210}, .parent = &window});
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = rival.fight.value_or(0),
                           .anchor = Anchor::left,
                           .pos = {250, 210},
                           .scale = 0.6,
                           .parent = &window});
    ui::createSprite({.pic = "ladder_ui/rank_plate.png", .pos = {480, 210}, .parent = &window});
    ui::createLabel({.txt = ui::textOf("ladder.paiming") + std::to_string(rival.rank),
                     .size = 20,
                     .color = COLOR::FONT1,
                     .pos = {480, 210},
                     .parent = &window});

    const auto line = [&window](std::string_view key, const std::string& value, std::string_view empty, double y) {
        ui::createLabel({.language = key,
                         .size = 20,
                         .color = COLOR::FONT5,
                         .anchor = Anchor::topLeft,
                         .pos = {230, y},
                         .parent = &window});
        // A given value wraps at 192 wide, whereas the substitute text gets width 0, so no fixed
        // width is set for it. Both labels hang from their top, so further lines of a long value
        // grow downwards.
        ui::createLabel({.txt = value.empty() ? zq::text(empty) : value,
                         .size = 20,
                         .color = COLOR::FONT1,
                         .dimensions = {value.empty() ? 0.0 : 192.0, 0},
                         .anchor = Anchor::topLeft,
                         .pos = {370, y},
                         .parent = &window});
    };
    line("ladder_company_name", detail.companyName, "empty.comany", 170);
    line("ladder_membaer_sign", detail.sign, "empty.sign", 130);
}

} // namespace qm
