/*
 * Lays out an item's tooltip from the top down: title, description, bonuses in two columns, then a
 * background sized to fit. The description has to be made before the rest, because its wrapped
 * height decides where the bonuses start and how tall the panel is. Once the node is in the tree,
 * `entered` shifts it into the window.
 */
#include "game/views/public/node/ItemIntro.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/constants/AttributeString.h"
#include "frame/ui/Factories.h"
#include "platform/engine/Engine.h"
#include "rules/EquipmentRules.h"

namespace qm {
namespace {

constexpr double kWidth = 265;
constexpr double kBareHeight = 100;
// The panel spans x from -265 to 0, so the texts start 22 inside its left edge and, at 220 wide,
// end at -23.
constexpr double kLeft = -243;
constexpr double kTextWidth = 220;
constexpr double kTitleTop = -18;
constexpr double kIntroTop = -55;
constexpr double kBonusesTop = -70;
constexpr Size kBonusCell{115, 20};
constexpr double kSmallType = 16;
constexpr Rect kCapInsets{45, 30, 88, 57};
constexpr Color kBonusColor{140, 240, 110};

} // namespace

ItemIntro::ItemIntro(std::string_view title, std::string_view intro, int equipId, const IntroLook& look) {
    ui::createLabel({.txt = title,
                     .size = 24,
                     .color = look.titleColor,
                     .maxWidth = kTextWidth,
                     .anchor = look.titlePlace ? Anchor::left : Anchor::topLeft,
                     .pos = look.titlePlace.value_or(Vec2(kLeft, kTitleTop)),
                     .parent = this});
    const Label& description = ui::createLabel({.txt = intro,
                                                .size = look.introSize,
                                                .dimensions = {kTextWidth, 0},
                                                .anchor = Anchor::topLeft,
                                                .pos = {kLeft, kIntroTop},
                                                .parent = this});
    const double introHeight = description.size().height;
    // A description 40 high with three bonuses and no foot gives 100 + 40 + 40 = 180, and the
    // bonuses start at -110.
    setSize({kWidth, kBareHeight + introHeight + look.foot + addBonuses(equipId, kBonusesTop - introHeight)});
    // The background needs the final size, so it is made last and put under the texts by its z.
    ui::createNineSlice({.pic = "top_ui/recover_bg.png",
                         .size = size(),
                         .capInsets = kCapInsets,
                         .anchor = Anchor::topRight,
                         .parent = this,
                         .z = -1});
}

/// In two columns. Gives the height that they take.
double ItemIntro::addBonuses(int equipId, double top) {
    int count = 0;
    for (const AttributeBonus& bonus : parseBonuses(staticData().EquipmentData.orBlank(equipId).addType)) {
        // The third bonus has index 2, which gives row 1, column 0.
        const auto [row, column] = std::div(count++, 2);
        ui::createLabel({.txt = formatText("%s+%s", AttributeString(bonus.attribute), bonus.value),
                         .size = kSmallType,
                         .color = kBonusColor,
                         .maxWidth = kBonusCell.width - 5,
                         .anchor = Anchor::topLeft,
                         .pos = {kLeft + column * kBonusCell.width, top - row * kBonusCell.height},
                         .parent = this});
    }
    // An odd last bonus takes a whole row: three need two rows, 40 high. Without bonuses this is
    // 0.
    return std::ceil(count / 2.0) * kBonusCell.height;
}

void ItemIntro::entered() {
    const Rect bounds = worldBounds();
    const Size window = windowSize();
    // On each axis the first term is the overhang past the low edge, the second that past the high
    // edge, as a negative number. A panel starting at x = -30 moves 30 to the right; one that fits
    // does not move.
    const Vec2 shift(std::max(0.0, -bounds.x) + std::min(0.0, window.width - bounds.right()),
                     std::max(0.0, -bounds.y) + std::min(0.0, window.height - bounds.top()));
    // The shift is measured in world units, while a position is relative to the parent, hence the
    // way through world space and back. It needs a parent, so it cannot be done in the
    // constructor.
    setPosition(parent()->toLocal(toWorld({}) + shift));
}

} // namespace qm
