#include "game/views/layers/sea/rule/SeaRuleDialogLayer.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"
#include "util/Format.h"

namespace qm {
namespace {

/// A little below the middle of the screen, round which the dialog is laid out.
constexpr Vec2 kWindowPlace{0, -10};

constexpr Vec2 kTitle{0, 140};
constexpr Vec2 kFirstRule{-212, 85};
constexpr double kRuleWidth = 415;
constexpr int kRules = 7;
constexpr Vec2 kOk{0, -166};

} // namespace

SeaRuleDialogLayer::SeaRuleDialogLayer(std::function<void()> close)
    : WindowDialog({.picture = "common/a_bg.png", .place = kWindowPlace, .sound = false}, close) {
    ui::createLabel({.language = "sea.rule.title", .size = 26, .color = COLOR::FONT1, .pos = kTitle, .parent = this});
    double top = kFirstRule.y;
    for (int rule = 1; rule <= kRules; ++rule) {
        Label& text = ui::createLabel({.txt = zq::text(formatText("sea.rule.info%d", rule)),
                                       .size = 18,
                                       .color = COLOR::BLACK,
                                       .dimensions = {kRuleWidth, 0},
                                       .anchor = Anchor::topLeft,
                                       .pos = {kFirstRule.x, top},
                                       .parent = this});
        // Each rule starts right below the one before, however many lines that took.
        top -= text.size().height;
    }
    ui::addWindowButton(*this, zq::text("lchar_que_ding"), kOk, onRelease(close));
}

} // namespace qm
