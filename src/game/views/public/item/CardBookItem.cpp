/*
 * Builds one cell of a card book out of pictures and labels, laid out by a table that the book's
 * mode picks. The constructor adds the face first, then the badges, the footer and the selection
 * mark, and finally greys the cell if its entry asks for that. What hangs from `face_` is tinted
 * with it, while what hangs from the cell itself keeps its own colours. A tap travels from the
 * button through the listener to `fun_Select`, which writes the selection back into the caller's
 * entry.
 */
#include "game/views/public/item/CardBookItem.h"

#include "frame/ui/Factories.h"
#include "game/data/bag/CardFeeding.h"
#include "game/data/card/CardInfo.h"
#include "game/views/public/item/HeroTile.h"
#include "game/views/public/layer/CardBookPage.h"
#include "game/views/public/node/StarRow.h"

#include <cstdlib>
#include <string>

namespace qm {
namespace {

/// Where a cell draws its parts, and how large.
struct CardBookLook {
    /// The frame is stretched to it, or else scaled to `frameScale`.
    std::optional<Size> frame;
    // Has no effect while `frame` is set.
    double frameScale = 1;
    Vec2 art;
    double artScale;
    Vec2 level;
    Vec2 job;
    double jobScale;
    double starsY;
    double starPitch;
    double starScale;
    Vec2 name;
    double nameSize;
    double nameWidth;
    Vec2 fragment;
};

// The layout of cards and of players. Level and job mirror each other, 58 points to either side of
// the middle.
constexpr CardBookLook kBookLook{.frame = Size{160, 216},
                                 .art = {0, 26},
                                 .artScale = 0.6,
                                 .level = {-58, 86},
                                 .job = {58, 86},
                                 .jobScale = 0.7,
                                 .starsY = -42,
                                 .starPitch = 22,
                                 .starScale = 0.8,
                                 .name = {0, -89},
                                 .nameSize = 16,
                                 .nameWidth = 124,
                                 .fragment = {52, 20}};
/// The hero pickers' tile, with the fragment mark.
constexpr CardBookLook kTileLook{.frameScale = heroTile::kScale,
                                 .art = heroTile::kPortrait,
                                 .artScale = heroTile::kScale,
                                 .level = heroTile::kLevel,
                                 .job = heroTile::kJob,
                                 .jobScale = heroTile::kJobScale,
                                 .starsY = heroTile::kStarsY,
                                 .starPitch = heroTile::kStarPitch,
                                 .starScale = heroTile::kStarScale,
                                 .name = heroTile::kName,
                                 .nameSize = heroTile::kNameSize,
                                 .nameWidth = heroTile::kNameWidth,
                                 .fragment = {38, 15}};

constexpr const CardBookLook& lookOf(CardBookMode mode) {
    // Both tables have static storage, so callers may keep the reference.
    return mode == CardBookMode::Fragments ? kTileLook : kBookLook;
}

constexpr Vec2 kVipPlace{52, 52};
constexpr Vec2 kFootPlace{0, -63};
constexpr Size kExpTrack{124, 14};
// Leaves 3 points of the track bare on each side: (124 - 118) / 2 across and (14 - 8) / 2 upwards.
constexpr Size kExpBar{118, 8};
/// A battle point stands right-aligned 40 points right of the middle, each digit 19 points wide, its icon before it.
constexpr double kCombatRight = 40;
constexpr double kCombatDigit = 19;

} // namespace

// Fills `cardLevel` and leaves `level` empty, so a book of players would draw no level for such an
// entry. The experience is set, so the footer becomes a progress bar and not a battle point.
// `qm::` is needed because the plain name means the member here.
CardBookEntry CardBookEntry::of(const CardInfo& card) {
    return {.id = card.id,
            .cardType = card.type,
            .image = card.image,
            .name = card.name,
            .cardLevel = card.level,
            .jobType = card.basicAttr,
            .expPercent = qm::expPercent({card.level, card.exp}),
            .star = card.star};
}

CardBookItem::CardBookItem(CardBookEntry& entry, int place, CardBookMode mode, CardBookListener listener)
    : data(entry), mId(place), face_(add()) {
    // Lets a single `setColor` on the face reach the frame, the portrait and the badges that are
    // added to it below.
    face_.setCascadeColor(true);
    addFace(std::move(listener), mode);
    addBadges(mode);
    addFooter(mode);
    // Hangs from the cell and not from the face, so the greying that comes with a selection does
    // not darken the mark.
    selectedMark_ =
        ui::createSprite({.pic = "common/clear_cheng.png", .pos = lookOf(mode).art, .scale = 0.8, .parent = this});
    // The mark exists in every cell and is only shown or hidden, so that `fun_Select` need not
    // build it. An entry that was selected before the cell was made starts out marked and grey.
    selectedMark_->setVisible(data.isSelected);
    if (data.isGray || data.isSelected)
        fun_Gray();
}

void CardBookItem::addFace(CardBookListener listener, CardBookMode mode) {
    const CardBookLook& look = lookOf(mode);
    const std::string frame = formatText("common/card_bg/card_bg_big_%d.png", data.cardType);
    // `onCardTouch` wins when both callbacks are set, and then the cell never flips its selection
    // by itself. Otherwise the end of a touch goes to `onCardClick`, whose answer decides whether
    // `fun_Select` runs.
    Button& button =
        ui::createButton({.norPic = frame, .selPic = frame, .parent = &face_},
                         [this, listener = std::move(listener)](Node&, TouchPhase phase) {
                             if (listener.onCardTouch)
                                 listener.onCardTouch(*this, phase);
                             else if (phase == TouchPhase::Ended && listener.onCardClick && listener.onCardClick(*this))
                                 fun_Select();
                         });
    // Width and height are scaled apart, so each frame picture ends up exactly 160 by 216 in the
    // book, whatever its own proportions. The tile keeps the proportions.
    if (look.frame)
        button.setScale(look.frame->width / button.size().width, look.frame->height / button.size().height);
    else
        button.setScale(look.frameScale);
    ui::createSprite({.pic = formatText("cards/player/%d.png", data.image),
                      .pos = look.art,
                      .scale = look.artScale,
                      .parent = &face_});
}

void CardBookItem::addBadges(CardBookMode mode) {
    const CardBookLook& look = lookOf(mode);
    // Outside a book of players the card's level comes first, and the player's stands in when it
    // is absent. The test is for presence, so a level of 0 is still drawn, and the badge is left
    // out only when there is no level to show.
    if (const auto level = mode != CardBookMode::Players && data.cardLevel ? data.cardLevel : data.level) {
        face_.addAt<Sprite>(look.level, "top_ui/level_bg.png");
        level_ =
            ui::createLabelBMFont({.font = "fonts/level_num.fnt", .txt = *level, .pos = look.level, .parent = &face_});
    }
    if (data.jobType) {
        ui::createSprite({.pic = formatText("common/job_icon/style%d_icon.png", *data.jobType),
                          .pos = look.job,
                          .scale = look.jobScale,
                          .parent = &face_});
    }
    if (data.vipLevel) {
        ui::createSprite({.pic = "top_ui/vipicon_bg.png", .pos = kVipPlace, .scale = 0.7, .parent = &face_});
        ui::createSprite({.pic = formatText("vip_ui/s_vip_%d.png", *data.vipLevel),
                          .pos = kVipPlace,
                          .scale = 0.5,
                          .parent = &face_});
    }
    if (data.icharacter) {
        // 26 points above the stars: at -16 in the book's layout and at 0 in the tile's.
        const Vec2 trait{0, look.starsY + 26};
        ui::createSprite({.pic = "common/character_bg.png", .pos = trait, .scale = 0.8, .parent = &face_});
        // The ground is tinted with the face, but the text hangs from the cell, so `fun_Gray` can
        // give it a colour of its own.
        trait_ = ui::createLabel({.txt = *data.icharacter, .size = 16, .pos = trait, .parent = this});
    }
    // Also outside the face, so it keeps its colours on a grey cell.
    if (data.fullLevel)
        addAt<Sprite>(look.art, "setting_ui/full_level.png");
    if (mode == CardBookMode::Fragments)
        face_.addAt<Sprite>(look.fragment, "common/piece.png");
}

void CardBookItem::addFooter(CardBookMode mode) {
    const CardBookLook& look = lookOf(mode);
    // More stars than `kTopStar` are cut to that number, and a book of players passes 0.
    const int stars = mode != CardBookMode::Players ? std::min(data.star, kTopStar) : 0;
    addStarsAround(*this, stars, {0, look.starsY}, look.starPitch, look.starScale);
    ui::createLabel({.txt = data.name,
                     .size = look.nameSize,
                     .color = COLOR::BLACK,
                     .maxWidth = look.nameWidth,
                     .pos = look.name,
                     .parent = this});
    // Experience and battle point share one place, and the experience wins. A percentage of 0
    // still draws an empty bar, while a battle point of 0 draws nothing.
    if (data.expPercent) {
        ui::createNineSlice(
            {.pic = "common/card_bg/cardexp_bg.png", .size = kExpTrack, .pos = kFootPlace, .parent = this});
        expBar_ = ui::createLoadingBar({.pic = "common/pic_progress_bar.png", .pos = kFootPlace, .parent = this});
        expBar_->setSize(kExpBar);
        expBar_->setColor({23, 166, 0});
        // Must follow the creation of the bar, since `showExp` does nothing without one.
        showExp(*data.expPercent);
    } else if (data.teamCombat != 0) {
        addTeamCombat(data.teamCombat);
    }
}

void CardBookItem::addTeamCombat(int combat) {
    // Counts the digits without the sign: 12345 gives 5, hence a figure 95 points wide whose icon
    // ends at 40 - 95 = -55.
    const int digits = static_cast<int>(std::to_string(std::abs(combat)).size());
    BitmapLabel& figure = ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                                                 .txt = combat,
                                                 .anchor = Anchor::right,
                                                 .pos = {kCombatRight, kFootPlace.y},
                                                 .parent = &face_});
    // Scales the whole figure to 19 points a digit, whatever the font's own width.
    figure.setScale(kCombatDigit * digits / figure.size().width);
    ui::createSprite({.pic = "common/a_power_icon.png",
                      .anchor = Anchor::right,
                      .pos = {kCombatRight - kCombatDigit * digits, kFootPlace.y},
                      .parent = &face_});
}

void CardBookItem::fun_Select() {
    // Only a parent that is a `CardBookPage` can forbid the flip. Under any other parent the cast
    // gives null and the selection flips.
    if (const auto* page = dynamic_cast<CardBookPage*>(parent()); page && !page->mSelectedEventEnabled)
        return;
    // `data` refers to the caller's entry, so the owner of the book sees the change without being
    // told.
    data.isSelected = !data.isSelected;
    selectedMark_->setVisible(data.isSelected);
    data.isSelected ? fun_Gray() : fun_ShowColor();
}

// Takes one level for red, green and blue: 90 by default, and 255 brings the full colours back.
// Stars, name and footer bar lie outside the face and do not change.
void CardBookItem::fun_Gray(int level) {
    constexpr int kFullColour = 255;
    constexpr int kGreyTrait = 150;
    face_.setColor({level, level, level});
    // The trait keeps a lighter grey than the rest, so that it stays legible on its dark ground.
    if (trait_)
        trait_->setColor(level == kFullColour ? COLOR::WHITE : Color{kGreyTrait, kGreyTrait, kGreyTrait});
}

// Changes only the label, not the entry, and does nothing in a cell that was built without a
// level.
void CardBookItem::showLevel(int level) {
    if (level_)
        level_->setText(level);
}

// Like `showLevel`, leaves the entry alone, and does nothing in a cell without a bar.
void CardBookItem::showExp(int percent) {
    if (expBar_)
        expBar_->setPercent(percent);
}

} // namespace qm
