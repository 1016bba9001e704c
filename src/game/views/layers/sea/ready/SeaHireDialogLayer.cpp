/*
 * Lays out the question with its price and two buttons, and decides at the confirm tap whether the
 * hire goes ahead. The dialog neither sends the request nor removes itself: both are left to the
 * callbacks from its owner. The same shortfall toast is open to other screens through
 * showGoldShortfall.
 */
#include "game/views/layers/sea/ready/SeaHireDialogLayer.h"

#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

/// A little below the middle of the screen, round which the dialog is laid out.
constexpr Vec2 kWindowPlace{0, -10};

constexpr double kLineY = 64;
constexpr double kPriceY = 16;
constexpr double kSecondLineY = -36;

} // namespace

// Callers compare first, since the difference makes sense only for a price above the player's
// gold: at a price of 500 and 320 gold the text ends in 180.
void showGoldShortfall(Amount price) {
    ui::pop::show(zq::text("task.helper.goldlack") + std::to_string(price - userInfo().gold));
}

SeaHireDialogLayer::SeaHireDialogLayer(Amount price, std::function<void()> hire, std::function<void()> close)
    : WindowDialog({.picture = ui::kWindowPicture, .place = kWindowPlace, .sound = false}, close) {
    ui::createLabel(
        {.language = "sea.hire.info1", .size = 24, .color = COLOR::FONT4, .pos = {0, kLineY}, .parent = this});
    Node& coin = ui::createSprite({.pic = "train_ui/coin_icon.png", .pos = {0, kPriceY}, .parent = this});
    Node& amount =
        ui::createLabel({.txt = price, .size = 26, .color = COLOR::FONT4, .pos = {0, kPriceY}, .parent = this});
    // Both nodes are created at x 0 and would lie on top of each other without this step.
    ui::adjustCenterX({&coin, &amount}, 0, 6);
    ui::createLabel(
        {.language = "sea.hire.info2", .size = 24, .color = COLOR::FONT4, .pos = {0, kSecondLineY}, .parent = this});
    ui::addWindowButton(*this, zq::text("common_quxiao"), ui::WindowPlace::leftButton, onRelease(close));
    ui::addWindowButton(*this, zq::text("combat.pause.continue"), ui::WindowPlace::rightButton,
                        onRelease([price, hire = std::move(hire), close] {
                            // The gold is read at the tap, not when the dialog opens, so a change
                            // in between counts. Gold equal to the price is enough.
                            if (userInfo().gold < price)
                                showGoldShortfall(price);
                            else
                                hire();
                            // This runs after either branch and stays last, because
                            // SeaReadyUILayer's callback removes this very dialog.
                            close();
                        }));
}

} // namespace qm
