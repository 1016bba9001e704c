/*
 * Asks for confirmation of a run of uses, showing their number, the cost and the least gain. The
 * figures are read from the player's MidasMainInfo once, while the dialog is built. Confirming
 * hands the dialog to the caller's callback, which decides whether to close it, while cancelling
 * closes it here.
 */
#include "game/views/layers/midas/ContinuousDialogLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/home/MidasMainInfo.h"
#include "game/views/public/layer/DialogParts.h"

#include <utility>

namespace qm {
namespace {

// In the panel.
constexpr int kVeilOpacity = 100;
constexpr Vec2 kHeadingPlace{280, 310};
constexpr Vec2 kFiguresPlace{280, 205};

// The three parts get no position of their own; addFigures sets them out side by side once both
// sums are in the row.
void addSum(Node& row, std::string_view caption, std::string_view icon, Amount sum) {
    ui::createLabel({.txt = caption, .color = COLOR::FONT7, .parent = &row});
    row.add<Sprite>(icon);
    ui::createLabelBMFont({.font = "fonts/item_num_1.fnt", .txt = sum, .parent = &row});
}

} // namespace

// The window's own sound is off because cancel, which it calls for a tap beside it, plays the
// closing sound itself.
ContinuousDialogLayer::ContinuousDialogLayer(Vec2 middle, std::function<void(ContinuousDialogLayer&)> onConfirm)
    : WindowDialog({.place = middle, .veil = kVeilOpacity, .closing = Closing::PressBeside, .sound = false},
                   [this] { cancel(); }) {
    addFigures(window());
    ui::addWindowButton(*this, zq::text("char_que_ding"), middle + ui::WindowPlace::rightButton,
                        onRelease([this, onConfirm = std::move(onConfirm)] {
                            playEffect(Effect::NormalCommit);
                            // The callback may remove the dialog, so nothing that uses it should
                            // follow this call.
                            onConfirm(*this);
                        }));
    // The cancel button closes in silence; a tap beside the dialog sounds as a close.
    ui::addWindowButton(*this, zq::text("char_qu_xiao"), middle + ui::WindowPlace::leftButton,
                        onRelease([this] { close_Layer(); }));
}

void ContinuousDialogLayer::addFigures(Node& panel) {
    const MidasMainInfo& info = *player().MidasMainInfo;
    ui::createNineSlice(
        {.pic = "train_ui/herostats_bg5.png", .size = {360, 56}, .pos = kHeadingPlace, .parent = &panel});
    ui::createRichText({.txt = ui::textOf("midas.continuous.title", info.ContinuousTime),
                        .size = 26,
                        .stroke = 1,
                        .pos = kHeadingPlace,
                        .parent = &panel});
    panel.addAt<Sprite>(kFiguresPlace, "main_ui/convert_coin_bg.png");
    Node& row = panel.addAt(kFiguresPlace);
    addSum(row, zq::text("midas.continuous.cost"), "common/gold.png", info.costContinuousMoney);
    addSum(row, zq::text("midas.continuous.least"), "common/coin.png", info.getContinuousGold);
    // Has to come after both sums, because the row is centred by the widths of all its children.
    ui::adjustCenterX(row.children(), 0);
}

void ContinuousDialogLayer::cancel() {
    playEffect(Effect::CloseButton);
    close_Layer();
}

} // namespace qm
