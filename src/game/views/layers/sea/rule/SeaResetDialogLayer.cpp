#include "game/views/layers/sea/rule/SeaResetDialogLayer.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

constexpr double kMessageWidth = 440;
constexpr Vec2 kMessage{0, 40};

} // namespace

SeaResetDialogLayer::SeaResetDialogLayer(std::function<void()> startReset, std::function<void()> close)
    : SeaDialog(ui::kWindowPicture, close) {
    ui::addWindowMessage(*this, zq::text("sea.reset.info"), 26, kMessageWidth, kMessage);
    ui::addWindowButton(*this, zq::text("common_quxiao"), ui::WindowPlace::leftButton, onRelease(close));
    ui::addWindowButton(*this, zq::text("combat.pause.continue"), ui::WindowPlace::rightButton,
                        onRelease([startReset = std::move(startReset), close] {
                            startReset();
                            close();
                        }));
}

} // namespace qm
