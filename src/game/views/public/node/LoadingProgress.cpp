/*
 * Assembles the common part of the loading screens and keeps handles to what changes. The owner
 * drives the bar through `RefreshPro` and the state line through `RefreshInfo`, while a timer
 * changes the tips on its own until `stopTips`. The constructor makes the labels before it starts
 * that timer, since `showTip` writes to one of them.
 */
#include "game/views/public/node/LoadingProgress.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/constants/LoadingTips.h"
#include "frame/ui/Factories.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Random.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr Vec2 kLogoPlace{480, 370};
constexpr Vec2 kFramePlace{480, 264};
constexpr Vec2 kBarPlace{480, 263};
constexpr Vec2 kFigurePlace{485, 267};
constexpr Vec2 kStatePlace{480, 195};
constexpr Vec2 kTipPlace{480, 120};
constexpr Vec2 kLightPlace{213, 264};
// The light's x is 192 at 0 percent, 459.5 at 50 and 727 at 100.
constexpr double kLightStart = 192;
constexpr double kLightStep = 5.35;
constexpr double kLineWidth = 920;
constexpr double kFirstPercent = 50;

} // namespace

LoadingProgress::LoadingProgress(double tipSeconds) {
    display::startAnimation(
        *this, {.folder = "movie/login/", .prefix = "login_loading", .count = 5, .loop = true, .pos = kLogoPlace});
    addBar();
    addLines();
    // The handle is kept because `stopTips` needs it to end the timer.
    tipHandle = scheduler::scheduleGlobal(
        *this, [this](double) { showTip(); }, tipSeconds);
}

void LoadingProgress::addBar() {
    ui::createSprite({.pic = "login/loadingbar_bg.png", .pos = kFramePlace, .parent = this});
    barPro = ui::createLoadingBar({.pic = "login/loadingbar.png", .pos = kBarPlace, .parent = this});
    barPro->setPercent(kFirstPercent);
    // An empty node carries the light's animation, so moving that node along the bar leaves the
    // running animation alone.
    barTag = addAt(kLightPlace);
    display::startAnimation(*barTag,
                            {.folder = "movie/login/", .prefix = "login_loading_light", .count = 6, .loop = true});
    lblPro = ui::createLabelBMFont({.font = "fonts/loading_num.fnt",
                                    .txt = "1%",
                                    .anchor = Anchor::bottom,
                                    .pos = kFigurePlace,
                                    .scale = 1.3,
                                    .parent = this});
}

void LoadingProgress::addLines() {
    lblState = ui::createLabel({.language = "loading.init",
                                .size = 28,
                                .stroke = 2,
                                .anchor = Anchor::bottom,
                                .pos = kStatePlace,
                                .parent = this});
    // Made without a text: only `showTip` fills it.
    lblLoadingTips = ui::createLabel({.size = 24,
                                      .color = COLOR::FONT7,
                                      .stroke = 2,
                                      .maxWidth = kLineWidth,
                                      .anchor = Anchor::bottom,
                                      .pos = kTipPlace,
                                      .parent = this});
}

// Bar, light and figure must change together, or the light leaves the end of the bar. The
// percentage is not clamped here, and a value above 100 carries the light on past 727.
void LoadingProgress::RefreshPro(int percent) {
    barPro->setPercent(percent);
    barTag->setPositionX(kLightStart + kLightStep * percent);
    // In fmt's syntax a percent sign is an ordinary character and needs no doubling.
    lblPro->setText(fmt::format("{}%", percent));
}

void LoadingProgress::RefreshInfo(std::string_view text) {
    lblState->setText(text);
}

void LoadingProgress::showTip() {
    // The table holds keys, which `zq::text` turns into the text to show. The last pick is not
    // remembered, so nothing here keeps a tip from coming twice in a row.
    lblLoadingTips->setText(zq::text(LOADINGTIPS.at(random(static_cast<int>(LOADINGTIPS.size()) - 1))));
}

void LoadingProgress::stopTips() {
    // Ends only the changes; the tip on show stays.
    scheduler::unscheduleGlobal(tipHandle);
}

} // namespace qm
