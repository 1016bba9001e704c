/*
 * Shows a title and a wrapped body over a panel, with a mask behind that removes the popup when
 * tapped. The texts are children of the layer, not of bg, so they keep their places if a caller
 * changes the panel.
 */
#include "game/views/public/layer/LandAwardIntro.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

constexpr Vec2 kTitlePlace{480, 476};
constexpr Vec2 kBodyTop{480, 436};
constexpr double kBodyWidth = 430;

} // namespace

LandAwardIntro::LandAwardIntro(const RuleTexts& texts) {
    ui::addMask(*this, [this] { removeFromParent(); });
    bg = addAt<ImageView>(kDesignSize.center(), "common/a_bg.png");
    // Keeps taps on the panel from reaching the mask.
    bg->setTouchEnabled(true);
    ui::createLabel({.language = texts.title,
                     .size = 30,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = kTitlePlace,
                     .parent = this});
    // Anchored at its top, so a longer text grows downward from below the title.
    ui::createLabel({.language = texts.intro,
                     .size = 22,
                     .color = COLOR::BLACK,
                     .dimensions = {kBodyWidth, 0},
                     .anchor = Anchor::top,
                     .pos = kBodyTop,
                     .parent = this});
}

} // namespace qm
