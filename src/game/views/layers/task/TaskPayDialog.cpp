/*
 * Asks the player to confirm a payment and runs the given action if there is enough money. Callers
 * add their own text with addLine and can colour a number with inRed.
 */
#include "game/views/layers/task/TaskPayDialog.h"

#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/native/ui/Toast.h"

#include <fmt/format.h>

namespace qm {

TaskPayDialog::TaskPayDialog(Amount price, std::function<void()> pay, std::optional<double> captionSize)
    : WindowDialog({.sound = false}) {
    const auto confirm = [this, price, pay = std::move(pay)] {
        removeFromParent();
        // The balance is read when the button is pressed, not when the dialog opens. Having
        // exactly the price is enough.
        if (userInfo().money < price)
            ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
        else
            pay();
    };
    for (Button* button : {&ui::addWindowButton(*this, zq::text("common_quxiao"), ui::WindowPlace::leftButton,
                                                onRelease([this] { removeFromParent(); })),
                           &ui::addWindowButton(*this, zq::text("combat.pause.continue"), ui::WindowPlace::rightButton,
                                                onRelease(confirm))}) {
        // Without a caption size the buttons keep their default one.
        if (captionSize)
            button->lbl->setFontSize(*captionSize);
    }
}

void TaskPayDialog::addLine(const std::string& text, double y) {
    ui::createRichText({.txt = text, .color = COLOR::FONT4, .size = 25, .pos = {0, y}, .parent = this});
}

std::string TaskPayDialog::inRed(Amount number) {
    // Doubled braces print as single ones, so 250 becomes {194,0,0|250}, the rich text form for a
    // coloured piece.
    return fmt::format("{{194,0,0|{}}}", number);
}

} // namespace qm
