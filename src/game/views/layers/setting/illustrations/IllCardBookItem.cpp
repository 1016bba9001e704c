/*
 * Assembles one tappable hero tile from a card row: background, portrait, job icon, stars and
 * name, with a cover if the hero isn't owned. Everything is built in the constructor, so a change
 * of ownership shows when the tile is made again. A tap hands the tile itself to the callback.
 */
#include "game/views/layers/setting/illustrations/IllCardBookItem.h"

#include "frame/ui/Factories.h"
#include "game/data/card/CardMainInfo.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/StarRow.h"

#include <utility>

namespace qm {
namespace {

constexpr Size kSize{120, 170};
constexpr double kArtScale = 0.55;
constexpr Vec2 kPortraitPlace{0, 10};
constexpr Vec2 kJobPlace{-42, 62};
constexpr Vec2 kStarsPlace{0, -45};
constexpr Vec2 kNamePlace{0, -66};

} // namespace

// Keeps a reference to the row, not a copy, so the row must outlive the tile.
IllCardBookItem::IllCardBookItem(std::reference_wrapper<const CardRow> kept,
                                 std::function<void(IllCardBookItem&)> onTap)
    : data(kept), isHave(cardMainInfo().getCardByCardMark(data.cardMark) != nullptr) {
    const CardRow& row = data;
    const auto addArt = [this](const std::string& picture, Vec2 place) {
        ui::createSprite({.pic = picture, .pos = place, .scale = kArtScale, .parent = this});
    };
    addArt(formatText("common/card_bg/card_bg_big_%d.png", row.type), {});
    addArt(portraitPath(row.image), kPortraitPlace);
    addArt(formatText("common/job_icon/style%d_icon.png", row.basicAttr), kJobPlace);
    // Added after the art and before the stars and the name, so that it covers the former and not
    // the latter.
    if (!isHave)
        add<Sprite>("setting_ui/under_level.png");
    addStarsAround(*this, row.star, kStarsPlace, 20, 0.8);
    ui::createLabel({.txt = row.name, .size = 12, .color = COLOR::BLACK, .pos = kNamePlace, .parent = this});
    initSize(kSize);
    // Taps are reported for heroes not owned too; the receiver decides by isHave.
    setListener([this, onTap = std::move(onTap)] { onTap(*this); });
}

} // namespace qm
