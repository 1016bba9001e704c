#pragma once

#include "platform/engine/Node.h"

namespace qm {

struct NewerRow;

/// Draws one step of the tutorial over the game (a veil, a hand, a bubble, the guide) and keeps every touch from the
/// game but those on the step's highlight. `NewerManager` says which step; its container owns it.
class NewerUILayer : public Layer {
public:
    /// The step's highlight was tapped, and the next step waits for a reply.
    bool Gotonext = false;

    NewerUILayer();

    /// Shows a step, unless it is shown already.
    void ref_Ui(const NewerRow& step);
    void fun_close();
    /// Shows the opening dialogue, unless it is shown already.
    void showOpenTalk();

private:
    void addVeil();
    void addTapPanel();
    void addHighlightEffect();
    void addSpeech();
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
    Rect mRect;
};

} // namespace qm
