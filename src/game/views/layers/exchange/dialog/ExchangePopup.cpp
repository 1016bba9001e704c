/*
 * Sets up the shared window and veil; only a tap on the mask runs the closedByMask hook, as
 * close_Layer alone skips it.
 */
#include "game/views/layers/exchange/dialog/ExchangePopup.h"

#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

/// Below the heads-up bar.
constexpr Vec2 kMiddle{480, 292};
constexpr int kVeilOpacity = 100;

} // namespace

ExchangePopup::ExchangePopup()
    : WindowDialog({.picture = ui::kWideWindowPicture, .size = kWindow, .place = kMiddle, .veil = kVeilOpacity},
                   [this] {
                       closedByMask();
                       close_Layer();
                   }) {}

// The window's corner is at (180, 52), so {300, 80} becomes (480, 132).
Vec2 ExchangePopup::at(Vec2 inWindow) {
    return kMiddle - Vec2(kWindow.width / 2, kWindow.height / 2) + inWindow;
}

} // namespace qm
