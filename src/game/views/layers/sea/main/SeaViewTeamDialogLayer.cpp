/*
 * Builds the dialog in two steps: the constructor makes the frame and keeps the fight callback,
 * then initLayer fills in the holder's details and his row of cards. The nodes hang from the
 * dialog, so they are placed from its origin and go away with it. initLayer adds nodes without
 * removing earlier ones, so it is to be called once per dialog. The fight button calls the stored
 * callback and leaves closing to whoever supplied it.
 */
#include "game/views/layers/sea/main/SeaViewTeamDialogLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"
#include "util/Format.h"
#include "util/Text.h"

namespace qm {
namespace {

/// A little below the middle of the screen, round which the dialog is laid out.
constexpr Vec2 kWindowPlace{0, -10};

constexpr Vec2 kInner{-40, -40};
constexpr Vec2 kPortrait{-250, 86};
constexpr Vec2 kLevel{-218, 60};
constexpr Vec2 kName{-196, 86};
constexpr Vec2 kPost{250, 86};
// The row of cards runs to the right: card n, counted from 0, stands at x = -180 + 85n. The fifth
// card is thus centred at 160, to the left of the fight button at 270.
constexpr double kCardsY = -40;
constexpr double kFirstCardX = -180;
constexpr double kCardPitch = 85;
constexpr Vec2 kFight{270, -48};
constexpr double kCardScale = 0.9;

/// "<card type>,<image id>".
CardLook lookOf(const std::string& portrait) {
    const std::vector<std::string> parts = split(portrait, ",");
    CardLook look;
    // Text that does not split into exactly two parts leaves the look at its defaults. "3,12"
    // gives jobInfoType 3 and image 12; atoi makes 0 of a part that does not begin with a number.
    if (parts.size() == 2) {
        look.jobInfoType = std::atoi(parts[0].c_str());
        look.image = std::atoi(parts[1].c_str());
    }
    return look;
}

} // namespace

SeaViewTeamDialogLayer::SeaViewTeamDialogLayer(std::function<void()> fight, std::function<void()> close)
    : WindowDialog({.picture = "sea/team_bg.png", .place = kWindowPlace, .sound = false}, std::move(close)),
      fight_(std::move(fight)) {
    ui::createSprite({.pic = "sea/team_inner.png", .pos = kInner, .parent = this});
}

void SeaViewTeamDialogLayer::initLayer(int postId, const SeaAdventure& holder, SeaPostStatus status) {
    auto& portrait = addAt<CardSprite>(kPortrait);
    portrait.initCardWithInfo(lookOf(holder.playerPicId), CardSprite::kPortraitScale * 0.8);
    Sprite& badge = ui::createSprite({.pic = "top_ui/level_bg.png", .pos = kLevel, .scale = 0.8, .parent = this});
    // The number is a child of the badge, so its place is counted within the badge and it shrinks
    // with the badge's scale of 0.8.
    ui::createLabelBMFont(
        {.font = "fonts/level_num.fnt", .txt = holder.playerLevel, .pos = badge.size().center(), .parent = &badge});
    ui::createLabel({.txt = holder.playerName,
                     .size = 24,
                     .color = COLOR::FONT1,
                     .maxWidth = 300,
                     .anchor = Anchor::left,
                     .pos = kName,
                     .parent = this});
    ui::createLabel({.txt = formatText("%d/%d", postId, kSeaPosts),
                     .size = 24,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::right,
                     .pos = kPost,
                     .parent = this});

    double x = kFirstCardX;
    for (const SeaOpponentCard& row : holder.cards) {
        auto& card = addAt<CardSprite>({x, kCardsY});
        card.setScale(kCardScale);
        card.initCardWithId(row.cardId);
        card.initStar(row.star);
        card.initHp(row.hp, row.maxHp);
        x += kCardPitch;
    }
    // The button is the last thing added, so leaving here drops nothing else. Anything for every
    // status has to go above this line.
    if (status != SeaPostStatus::Open)
        return;
    ui::createButton({.norPic = "combat_ui/next_section.png", .pos = kFight, .scale = 0.8, .parent = this},
                     onRelease([this] {
                         // The callback comes last, and nothing of the dialog is used after it
                         // returns.
                         playEffect(Effect::NormalCommit);
                         fight_();
                     }));
}

} // namespace qm
