/*
 * Draws one tutorial step over the game and decides which touches get through to what lies
 * beneath. `ref_Ui` closes the previous step, remembers the new row and its highlight, and builds
 * everything under one node, which `fun_close` removes as a whole. The drawing helpers read the
 * row, the highlight and that node, so they work only after `ref_Ui` has set them. A touch on the
 * highlight goes through to the game, and its release there also moves the tutorial on.
 */
#include "game/views/layers/newer/NewerUILayer.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/newer/OpenTalkLayer.h"
#include "game/views/layers/newer/SpeechBubble.h"
#include "game/views/layers/train/CardFragmentGet.h"
#include "platform/engine/nodes/Shapes.h"
#include "util/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <memory>

namespace qm {
namespace {

// The table's `isOnly` number is cast straight to this, so the order is part of the data: None is
// 0, Hole 1, TapPanel 3, Dark 6. Add new kinds at the end.
enum class Mask { None, Hole, Invisible, TapPanel, Effect, HoleAndEffect, Dark };

constexpr int kVeilOpacity = 150;
constexpr Vec2 kHandOffset{50, -40};
constexpr Vec2 kHandReach{-20, 10};
constexpr Vec2 kShineOffset{10, -10};
constexpr int kOpenTalkZ = 1000;
constexpr double kBubbleScaleAtTop = 0.8;

Mask maskOf(const NewerRow& step) {
    return static_cast<Mask>(step.isOnly);
}

std::string missionOf(const NewerRow& step) {
    return fmt::format("newer_{}", step.sysId);
}

Rect rectOf(const NewerRow& step) {
    std::vector<std::string> parts = split(step.areaRect, ",");
    // Pads a short list with empty strings, so that the four reads below stay within the vector,
    // and drops surplus parts.
    parts.resize(4);
    return {tonum(parts[0]), tonum(parts[1]), tonum(parts[2]), tonum(parts[3])};
}

/// Steps that highlight the same kind of control share one animation.
int effectOf(const NewerRow& step) {
    static const std::map<std::string_view, int> kShared{
        {"back", 204}, {"hero", 201}, {"task_item", 102}, {"ready_card", 105}, {"commit", 203}};
    // A step coded "hero" plays effect 201 whatever its number; a code that is not in the map
    // falls back to the step's own number.
    const auto shared = kShared.find(step.newerCode);
    return shared == kShared.end() ? step.sysId : shared->second;
}

// The hero whose name is filled into the step's speech. Steps without one show their text
// unformatted.
std::optional<int> heroNamedBy(const NewerRow& step) {
    if (TutorialStep{step.sysId} == TutorialStep::ScriptedSpin)
        return tutorialHeroes().recruited;
    if (TutorialStep{step.sysId} == TutorialStep::Partner)
        return tutorialHeroes().partner;
    return std::nullopt;
}

} // namespace

// `listener` refers to the registered listener itself, because `touchBegan` changes its `swallow`
// for each touch. The release is tested again, so a finger that slides off the highlight does not
// advance the step.
NewerUILayer::NewerUILayer()
    : listener(listenTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                              .ended =
                                  [this](const Touch& touch) {
                                      if (isOnHighlight(touch))
                                          gotoNext();
                                  }})) {}

// The dialogue hangs on this node and not on `layer`, so closing a step leaves it standing. The
// handle keeps a second one from being added while the first is up.
void NewerUILayer::showOpenTalk() {
    if (!openTalk_)
        openTalk_ = addChild(std::make_unique<OpenTalkLayer>(), kOpenTalkZ);
}

void NewerUILayer::ref_Ui(const NewerRow& step) {
    // Asking for the step already shown changes nothing: its animations do not restart, and its
    // mission is not begun twice.
    if (Data && Data->sysId == step.sysId)
        return;
    // Must come before the new row is stored, because it resets `Data`.
    fun_close();
    // Only the pointer is kept, so the row has to live at least as long as the step is shown.
    Data = &step;
    mRect = rectOf(step);
    layer = add();
    VemoraAnalyse::fun_Instance().missionBegin(missionOf(step));

    addVeil();
    addSpeech();
    addHand();
    // An empty node over the highlight that carries the step's number, such as "step12" for
    // `sysId` 12.
    layer->addAt(mRect.origin(), mRect.size()).setName(fmt::format("step{}", step.sysId));
}

void NewerUILayer::fun_close() {
    Data = nullptr;
    removeNode(layer);
}

void NewerUILayer::addVeil() {
    const Mask mask = maskOf(*Data);
    // Neither kind darkens the screen, but they differ for touches: Invisible still blocks those
    // beside the highlight, while None lets all of them through.
    if (mask == Mask::None || mask == Mask::Invisible)
        return;
    auto& veil = layer->add<Veil>(kVeilOpacity);
    // Effect and Dark keep the veil whole. That is only the look: `touchBegan` lets touches on the
    // highlight pass either way.
    if (mask != Mask::Effect && mask != Mask::Dark)
        veil.setHole(mRect);
    if (mask == Mask::TapPanel)
        addTapPanel();
    if (mask == Mask::Effect || mask == Mask::HoleAndEffect)
        addHighlightEffect();
}

/// For a step that only points something out: the tap moves on, and does not reach what lies beneath.
void NewerUILayer::addTapPanel() {
    auto& panel = ui::createNineSlice(
        {.pic = "chatsystemui/input_a.png", .size = mRect.size(), .pos = mRect.center(), .parent = layer.get()});
    panel.setOpacity(60);
    // Copies the row's pointer instead of reading `Data` on the tap, since ending the step may
    // clear `Data` before the second call needs `clickHandle`.
    panel.setListener(onRelease([step = Data] {
        tutorial().show_newerEnd({TutorialStep{step->sysId}});
        tutorial().show_newer({TutorialStep{toint(step->clickHandle)}});
    }));
}

void NewerUILayer::addHighlightEffect() {
    const std::string name = fmt::format("eff_newer_{}", effectOf(*Data));
    display::startAnimationNoScale(*layer, {.folder = "movie/newer/" + name + "/",
                                            .prefix = name,
                                            .count = 8,
                                            .loop = true,
                                            .pos = parsePoint(Data->highLightPos).value_or(mRect.center())});
}

void NewerUILayer::addSpeech() {
    // A row whose `chatPos` gives no point has no bubble; `headPos` decides about the guide in the
    // same way.
    if (const auto place = parsePoint(Data->chatPos)) {
        auto& bubble = layer->addAt<SpeechBubble>(*place, Data->chatVal);
        bubble_ = bubble;
        bubbleHome_ = *place;
        if (const auto hero = heroNamedBy(*Data)) {
            bubble.setText(formatText(Data->chatVal, staticData().CardData.orBlank(*hero).name));
            bubble.fitToText();
            if (TutorialStep{Data->sysId} == TutorialStep::Partner)
                CardFragmentGet::create(*hero).init_BtnOKFunc([] { tutorial().show_newer({TutorialStep::Partner}); });
        }
        // Panels may have been named before this step was drawn, so the bubble is checked against
        // them here as well as in `keepClearOf`.
        placeBubble();
    }
    if (const auto place = parsePoint(Data->headPos))
        addGuide(*layer, *place, Data->headFlip == 1);
}

void NewerUILayer::keepClearOf(const Node& panel) {
    keptClear_.emplace_back(panel);
    // A panel is named while its screen is built, before it stands where it is shown.
    scheduler::performWithDelayGlobal(
        *this, [this] { placeBubble(); }, 0);
}

void NewerUILayer::placeBubble() {
    // Drops the panels that are gone before `isClear` dereferences the rest.
    std::erase_if(keptClear_, [](const Handle<const Node>& panel) { return !panel; });
    if (!bubble_)
        return;
    const Size size = bubble_->size();
    // Where the row's place meets a panel, at the top, smaller, above where a screen keeps its title. The window's
    // margins may be framed over.
    const Size small = size * kBubbleScaleAtTop;
    const Vec2 top{bubbleHome_.x, kDesignSize.height - small.height};
    // The bubble moves only if its own place is covered and the top is free. If both are covered,
    // it stays at home in full size.
    const bool moves = !isClear({bubbleHome_, size}) && isClear({top, small});
    // Place and scale are both set on every call, so a bubble that had moved up returns once its
    // own place is free.
    bubble_->setPosition(moves ? top : bubbleHome_);
    bubble_->setScale(moves ? kBubbleScaleAtTop : 1);
}

// `area` is in the coordinates of `layer`, while panels report world bounds, so two opposite
// corners are converted before comparing. Needs a step on show, which the bubble test in
// `placeBubble` ensures.
bool NewerUILayer::isClear(const Rect& area) const {
    return std::ranges::none_of(keptClear_, [&](const Handle<const Node>& panel) {
        const Rect bounds = panel->worldBounds();
        const Vec2 from = layer->toLocal(bounds.origin());
        const Vec2 to = layer->toLocal({bounds.right(), bounds.top()});
        return area.intersects({from, Size(to.x - from.x, to.y - from.y)});
    });
}

void NewerUILayer::addHand() {
    using namespace act;
    auto& hand = ui::createSprite(
        {.pic = "newer_ui/hand.png", .pos = mRect.center() + kHandOffset, .parent = layer.get(), .z = 1});
    Vec2 reach = kHandReach;
    // Beside the window's right edge the hand would be cut off, so it points from the left there.
    if (hand.boundingBox().right() > kDesignSize.width + gameManager().HalfWidthInterval) {
        // Mirrors offset and stroke together: the hand goes from 50 right of the centre to 50 left
        // of it, and its reach turns from -20 to 20, so it still moves towards the highlight.
        hand.setFlippedX(true);
        hand.setPosition(mRect.center() + Vec2{-kHandOffset.x, kHandOffset.y});
        reach.x = -reach.x;
    }
    // And it stays above the window's lower edge.
    if (const double below = -gameManager().HalfHeightInterval - hand.boundingBox().y; below > 0)
        hand.setPositionY(hand.position().y + below);
    // One second in, the shine at the nearest point, one second back. The two moves cancel out, so
    // the hand does not drift.
    hand.run(forever(sequence({moveBy(1, reach), call([this] { playShine(); }), moveBy(1, -reach)})));
    // Has the same two-second period as the movement, so the hand is smallest when it has reached
    // in.
    hand.run(forever(sequence({scaleTo(1, 0.9), scaleTo(1, 1)})));
}

void NewerUILayer::playShine() {
    removeNode(sprite_effect);
    const display::FrameRun shine{.folder = "movie/newer/",
                                  .prefix = "newer_shine",
                                  .count = 10,
                                  .shown = 1,
                                  .pos = mRect.center() + kShineOffset};
    sprite_effect = display::startAnimationNoScale(*layer, shine);
    if (sprite_effect)
        sprite_effect->setScale(0.8);
}

bool NewerUILayer::isOnHighlight(const Touch& touch) const {
    return mRect.contains(toLocal(touch.location));
}

// With no step, or one of kind None, the touch is left alone. Otherwise it is followed to its
// release, and swallowed unless it began on the highlight, where the game's own control should get
// it too.
bool NewerUILayer::touchBegan(const Touch& touch) {
    if (!Data || maskOf(*Data) == Mask::None)
        return false;
    listener.swallow = !isOnHighlight(touch);
    return true;
}

void NewerUILayer::gotoNext() {
    if (Data && Data->usedEnd == 0)
        tutorial().show_newerEnd({TutorialStep{Data->sysId}});
    // Ending the step above can close it and clear `Data`, so it is tested again before further
    // use.
    if (!Data)
        return;
    VemoraAnalyse::fun_Instance().missionEnd(missionOf(*Data));
    if (Data->clickHandle.empty())
        return;
    // With `usedNet` at 1 the next step is not shown from here, and only the flag is set.
    // Otherwise `clickHandle` holds its number, so "12" shows step 12 at once.
    Gotonext = Data->usedNet == 1;
    if (!Gotonext)
        tutorial().show_newer({TutorialStep{toint(Data->clickHandle)}});
}

} // namespace qm
