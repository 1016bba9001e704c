/*
 * Lays out the bottom bar and wires its three buttons to the actions its owner passes in. The
 * constructor ends with a count of 0, so the reset stays disabled until the owner calls
 * `refreshInfo` with the real number. That method is the one place where count and button change,
 * which keeps them in agreement.
 */
#include "game/views/layers/sea/main/SeaOptionLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"

namespace qm {
namespace {

constexpr double kBarY = 32;
constexpr double kBarHeight = 64;
constexpr double kRuleX = 96;
constexpr double kMarketX = 264;
constexpr double kResetX = 700;
constexpr double kCountX = 840;

// Wraps an action so that the commit sound plays on release before the action runs.
WidgetListener committing(std::function<void()> action) {
    return onRelease([action = std::move(action)] {
        playEffect(Effect::NormalCommit);
        action();
    });
}

} // namespace

SeaOptionLayer::SeaOptionLayer(Actions actions) {
    const double margin = gameManager().HalfWidthInterval;
    // The background reaches past the design area on three sides, while its top stays at y 64:
    // with a half interval of 20 it runs from -20 to 64, a height of 84.
    ui::createNineSlice({.pic = "sea/option_bg.png",
                         .size = {kDesignSize.width + 2 * margin, kBarHeight + gameManager().HalfHeightInterval},
                         .anchor = Anchor::bottom,
                         .pos = {kDesignSize.width / 2, -gameManager().HalfHeightInterval},
                         .parent = this});
    const auto button = [this](std::string_view key, double x, std::function<void()> action) -> Button& {
        return ui::createButton({.stem = "sea/option_btn",
                                 .font = {{.txt = zq::text(key), .size = 24, .color = COLOR::WHITE, .stroke = 2}},
                                 .pos = {x, kBarY},
                                 .parent = this},
                                committing(std::move(action)));
    };
    button("sea.view", kRuleX, std::move(actions.rule));
    button("sea.reward", kMarketX, std::move(actions.market));
    reset_ = button("sea.restart", kResetX, std::move(actions.reset));
    // The caption ends at x 860 and the number starts at 864, so a longer number grows to the
    // right without touching the caption.
    ui::createLabel({.language = "task.num.info",
                     .size = 22,
                     .color = COLOR::WHITE,
                     .stroke = 2,
                     .anchor = Anchor::right,
                     .pos = {kCountX + 20, kBarY},
                     .parent = this});
    count_ = ui::createLabel({.size = 24,
                              .color = COLOR::YELLOW,
                              .stroke = 2,
                              .anchor = Anchor::left,
                              .pos = {kCountX + 24, kBarY},
                              .parent = this});
    refreshInfo(0);
}

void SeaOptionLayer::refreshInfo(int resetsLeft) {
    count_->setText(std::to_string(resetsLeft));
    // Zero or a negative count disables the button.
    reset_->setEnabled(resetsLeft > 0);
}

} // namespace qm
