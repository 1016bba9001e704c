#pragma once

#include "frame/managers/NewerManager.h"

#include <vector>

namespace qm {

class SpeechBubble;

/// Draws one step of the tutorial over the game (a veil, a hand, a bubble, the guide) and keeps every touch from the
/// game but those on the step's highlight. `NewerManager` says which step; its container owns it.
class NewerUILayer : public TutorialOverlay {
public:
    NewerUILayer();

    void ref_Ui(const NewerRow& step) override;
    void fun_close() override;
    void showOpenTalk() override;
    void keepClearOf(const Node& panel) override;

private:
    void addVeil();
    void addTapPanel();
    void addHighlightEffect();
    void addSpeech();
    /// At the row's place, unless that meets a panel kept clear and the top, where it stands smaller, does not.
    void placeBubble();
    bool isClear(const Rect& area) const;
    void addHand();
    void playShine();

    bool touchBegan(const Touch& touch);
    bool isOnHighlight(const Touch& touch) const;
    void gotoNext();

    TouchListener& listener;
    /// The step shown, and all that is drawn for it.
    const NewerRow* Data = nullptr;
    Handle<Node> layer;
    Handle<Node> sprite_effect;
    Handle<Node> openTalk_;
    Handle<SpeechBubble> bubble_;
    Vec2 bubbleHome_;
    /// What screens beneath show for the player to read; each drops out when its node goes.
    std::vector<Handle<const Node>> keptClear_;
    Rect mRect;
};

} // namespace qm
