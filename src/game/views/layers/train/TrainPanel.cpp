/*
 * Builds the common frame of the right-hand panels and opens the confirm box for their screens.
 */
#include "game/views/layers/train/TrainPanel.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/CommonConfirmLayer.h"

namespace qm {

TrainPanel::TrainPanel(std::string_view heading, double extraHeight)
    : Node({TrainPlace::panel.width, TrainPlace::panel.height + extraHeight}) {
    setPosition(TrainPlace::panel.origin());
    ui::createNineSlice({.pic = "train_ui/herostats_bg.png", .size = size(), .pos = size().center(), .parent = this});
    // The heading moves up with the added height and so keeps its distance of 31 from the top
    // edge: 526 - 495, or 546 - 515 with 20 extra.
    addHeading(heading, TrainPlace::heading + Vec2(0, extraHeight));
}

void TrainPanel::addHeading(std::string_view text, Vec2 place) {
    addAt<Sprite>(place, "train_ui/herostats_bg2.png");
    ui::createLabel(
        {.txt = text, .size = 23, .fontName = FONT::TE_HEI, .color = COLOR::FONT0, .pos = place, .parent = this});
}

void askToConfirm(Node& screen, std::string_view question, std::function<void()> onOk) {
    // `confirmZ` is the highest of the shared orders, which puts the box over effects, dialogs and
    // pickers.
    screen.add<CommonConfirmLayer>()
        .init(question, std::move(onOk), {.type = ConfirmType::OkCancel})
        .setZOrder(TrainPlace::confirmZ);
}

} // namespace qm
