/*
 * Opens a window at a fixed point of the screen and lays an empty body node on that same point, so
 * that derived dialogs can place their contents from the window's middle. Confirm buttons go into
 * that body too.
 */
#include "game/views/layers/bag/BagDialog.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

/// The middle of the room under the heads-up bar.
constexpr Vec2 kMiddle{480, 296};

} // namespace

BagDialog::BagDialog(int dimming, std::string_view picture, Size size)
    : WindowDialog({.picture = picture, .size = size, .place = kMiddle, .veil = dimming}) {
    body_ = addAt(kMiddle);
}

void BagDialog::addConfirmButton(std::string_view textKey, Vec2 place, std::function<void()> action) {
    // The sound starts before the action runs, whatever the action then does to the dialog.
    ui::addWindowButton(body(), zq::text(textKey), place, onRelease([action = std::move(action)] {
                            playEffect(Effect::NormalCommit);
                            action();
                        }));
}

} // namespace qm
