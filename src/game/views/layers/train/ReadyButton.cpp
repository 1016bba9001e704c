/*
 * Plays the tap sound before the owner's callback, and runs or stops the glow when told whether
 * the action is ready.
 */
#include "game/views/layers/train/ReadyButton.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"

#include <vector>

namespace qm {

ReadyButton::ReadyButton(std::string_view caption, std::function<void()> onTap)
    : ButtonLayer("train_ui/starup_n.png", [onTap = std::move(onTap)] {
          playEffect(Effect::NormalCommit);
          onTap();
      }) {
    initLabel({.txt = caption, .size = 20, .fontName = FONT::TE_HEI, .color = {20, 20, 20}});
    glow_ = add<Sprite>();
}

void ReadyButton::update_action(bool isOk) {
    constexpr int kPictures = 3;
    constexpr double kStep = 0.2;
    bgSprite->setPicture(isOk ? "train_ui/starup_n.png" : "train_ui/starup_d.png");
    // The old loop has to go first: it would show the glow again on a grey button, or run beside
    // the new one.
    glow_->stopAllActions();
    glow_->setVisible(isOk);
    if (!isOk)
        return;
    // One round lasts 0.8 seconds: three pictures of 0.2 each, then 0.2 hidden.
    std::vector<Action> cycle{act::show()};
    for (int n = 1; n <= kPictures; ++n) {
        cycle.push_back(act::call([this, n] { glow_->setPicture(formatText("train_ui/upstar_%d.png", n)); }));
        cycle.push_back(act::delay(kStep));
    }
    glow_->run(act::forever(act::sequence({act::sequence(std::move(cycle)), act::hide(), act::delay(kStep)})));
}

} // namespace qm
