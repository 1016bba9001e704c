/*
 * Plays the opening dialogue, in which two speakers take turns in one bubble, with one table row
 * for each line. Speakers and bubble are built before the first line is shown, because showing a
 * line writes to their handles. Taps then step through the rows until the tutorial takes over.
 */
#include "game/views/layers/newer/OpenTalkLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/newer/SpeechBubble.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr int kFirstLine = 1001;
constexpr int kLastLine = 1008;
/// Low enough to cover the bottom menu's captions whole, rather than cut them.
constexpr double kBubbleFoot = 2;

} // namespace

OpenTalkLayer::OpenTalkLayer() : mTalkIndex(kFirstLine) {
    add<Veil>(100);
    addSpeakers();
    addBubble();
    showLine();
    listenTouches({.ended = [this](const Touch&) { nextLine(); }, .swallow = true});
}

void OpenTalkLayer::addSpeakers() {
    boy_ = ui::createSprite({.pic = "cards/player/26.png", .anchor = Anchor::bottomLeft, .parent = this});
    auto& girl = ui::createSprite(
        {.pic = "cards/player/30.png", .anchor = Anchor::bottomRight, .pos = {kDesignSize.width, 0}, .parent = this});
    girl.setFlippedX(true);
    girl_ = girl;
}

void OpenTalkLayer::addBubble() {
    bubble_ = addAt<SpeechBubble>({kDesignSize.width / 2, kBubbleFoot}, "");
    bubble_->setAnchor(Anchor::bottom);
    auto& marker = ui::createSprite(
        {.pic = "combat_ui/goon_pic.png", .pos = {bubble_->size().width - 36, 26}, .parent = bubble_.get()});
    marker.run(act::forever(act::jumpBy(0.5, {}, 10)));
}

void OpenTalkLayer::showLine() {
    // The row's parity picks the speaker: the boy has 1001, the girl 1002. Inserting a single row
    // swaps everyone after it.
    const bool girlSpeaks = mTalkIndex % 2 == 0;
    girl_->setVisible(girlSpeaks);
    boy_->setVisible(!girlSpeaks);
    bubble_->setText(staticData().NewerData.orBlank(mTalkIndex).chatVal);
}

void OpenTalkLayer::nextLine() {
    playEffect(Effect::CloseButton);
    // The tap on 1007 still shows 1008; the next one counts to 1009 and ends the dialogue.
    if (++mTalkIndex <= kLastLine)
        return showLine();
    removeFromParent();
    // Set before the step is requested, so that the manager already finds the dialogue over. No
    // member is touched after the removal.
    tutorial().over_OpenTalk = true;
    tutorial().show_newer({TutorialStep::Opening});
}

} // namespace qm
