/*
 * Plays a list of story lines in order, with `next_` as the cursor. Taps and the timer both enter
 * `displayNext`, which shows a line and arms the timer for the one after. The layer does not
 * remove itself: at the end of the list, or on skip, it asks the host to.
 */
#include "game/views/layers/combat/pve/CombatDramaLayer.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/CombatHostLogic.h"

namespace qm {
namespace {

constexpr double kLineTime = 8;
constexpr int kLeftSide = 1;
constexpr double kPortraitHeight = 300;
constexpr double kPortraitFootY = 150;
constexpr Vec2 kBubblePlace{576, 270};
constexpr Size kBubbleSize{560, 190};
constexpr double kTextWidth = 420;
constexpr Vec2 kNamePlace{320, 388};
/// From the bottom right corner of the window.
constexpr Vec2 kSkipPlace{-80, 48};

} // namespace

CombatDramaLayer::CombatDramaLayer(CombatHostLogic& host, std::vector<const DramaRow*> lines)
    : Veil(190), host_(host), dramaDatas_(std::move(lines)) {
    // Swallowing keeps the taps from reaching the battle underneath.
    listenTouches({.ended = [this](const Touch&) { displayNext(); }, .swallow = true});
    // Skip goes straight to the host, whatever lines are left. Its z of 1 keeps it above the
    // lines, which are added to the layer later.
    ui::createButton({.norPic = "task_ui/res/skip_n.png",
                      .selPic = "task_ui/res/skip_s.png",
                      .pos = kSkipPlace + Vec2{kDesignSize.width + gameManager().HalfWidthInterval, 0},
                      .parent = this,
                      .z = 1},
                     onRelease([&host] { host.fun_RemoveDramaLayer(); }));
    // With an empty list this would ask the host for removal while the layer is still being built.
    displayNext();
}

void CombatDramaLayer::displayNext() {
    // A tap must cancel the running wait. Otherwise, after a tap at 5 seconds, the old timer would
    // cut the next line off after 3.
    scheduler::unscheduleGlobal(step_);
    if (next_ == dramaDatas_.size()) {
        // Nothing of the layer is used after this call, as the host may destroy it.
        host_.fun_RemoveDramaLayer();
        return;
    }
    showLine(*dramaDatas_[next_++]);
    step_ = scheduler::performWithDelayGlobal(
        *this, [this] { displayNext(); }, kLineTime);
}

void CombatDramaLayer::showLine(const DramaRow& line) {
    const bool onLeft = line.position == kLeftSide;
    // Places are given for a speaker on the left. For one on the right, x is measured from the
    // other edge of the design area.
    const auto placed = [onLeft](Vec2 left) { return onLeft ? left : Vec2{kDesignSize.width - left.x, left.y}; };
    // A `headId` of 0 means the player, whose name and picture come from `userInfo()`. For an id
    // without a card the portrait is left out, but name and text still appear.
    const bool isPlayer = line.headId == 0;
    const CardRow* speaker = staticData().CardData.find(line.headId);
    // All parts of a line hang on this one node, so removing it clears the previous line
    // completely.
    removeNode(line_);
    Node* parent = (line_ = add()).get();

    if (isPlayer || speaker) {
        // The speaker stands at the edge of the window, which the overlay covers to its margins.
        const double margin = gameManager().HalfWidthInterval;
        const double edge = onLeft ? -margin : kDesignSize.width + margin;
        Sprite& portrait =
            ui::createSprite({.pic = formatText("cards/player/%d.png", isPlayer ? userInfo().picTag : speaker->image),
                              .anchor = onLeft ? Anchor::bottomLeft : Anchor::bottomRight,
                              .pos = {edge, kPortraitFootY},
                              .parent = parent});
        // Brings any picture to the same height: one 600 high is scaled by 0.5.
        portrait.setScale(kPortraitHeight / portrait.size().height);
        portrait.setFlippedX(!onLeft);
    }
    // Anchored on the speaker's side, so a long name grows towards the middle of the screen.
    ui::createLabel({.txt = isPlayer ? userInfo().nickname : line.talkName,
                     .size = 28,
                     .color = COLOR::YELLOW,
                     .stroke = 2,
                     .anchor = onLeft ? Anchor::left : Anchor::right,
                     .pos = placed(kNamePlace),
                     .parent = parent});

    const Vec2 middle = placed(kBubblePlace);
    Sprite& bubble = ui::createSprite({.pic = "newer_ui/chat_new.png", .pos = middle, .parent = parent});
    bubble.setSize(kBubbleSize);
    bubble.setFlippedX(!onLeft);
    // A height of 0 leaves the label free to grow with its text, while the width fixes the wrap.
    const Rect text = ui::createLabel({.txt = line.talkMsg,
                                       .size = 22,
                                       .color = COLOR::FONT1,
                                       .dimensions = {kTextWidth, 0},
                                       .pos = middle - Vec2{12, 0},
                                       .parent = parent})
                          .boundingBox();
    // Right of the text, whose label is as wide as its wrap.
    const Vec2 rest{text.right(), middle.y - 32};
    // The marker sinks 15 points and jumps back to `rest`, so repeated rounds do not let it drift.
    ui::createSprite({.pic = "task_ui/res/goon_pic.png", .pos = rest, .parent = parent})
        .run(act::forever(act::sequence({act::moveBy(0.8, {0, -15}), act::place(rest)})));
}

} // namespace qm
