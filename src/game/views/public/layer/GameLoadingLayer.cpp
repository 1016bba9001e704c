/*
 * Adds a randomly numbered backdrop to the progress display of its base, which is built first, so
 * the backdrop needs order -1 to lie beneath it.
 */
#include "game/views/public/layer/GameLoadingLayer.h"

#include "frame/ui/Backdrop.h"
#include "platform/engine/nodes/Sprite.h"
#include "util/Format.h"
#include "util/Random.h"

namespace qm {
namespace {

constexpr double kTipSeconds = 4;
constexpr int kBackgrounds = 3;

} // namespace

GameLoadingLayer::GameLoadingLayer() : LoadingProgress(kTipSeconds) {
    ui::addBackdrop(*this, formatText("common/loading/loading_%d.png", 1 + random(kBackgrounds - 1))).setZOrder(-1);
    blockTouches();
}

} // namespace qm
