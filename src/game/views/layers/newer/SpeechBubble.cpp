/*
 * Provides the tutorial's bubble, a picture with a label on it, and the picture of the guide.
 */
#include "game/views/layers/newer/SpeechBubble.h"

#include "frame/ui/Factories.h"

namespace qm {
namespace {

constexpr Size kTextBox{450, 80};
constexpr Vec2 kTextPlace{35, 60};

} // namespace

SpeechBubble::SpeechBubble(std::string_view text) {
    // The node takes over the picture's size, which `NewerUILayer` needs to test for overlaps and
    // `OpenTalkLayer` to place its marker.
    setSize(ui::createSprite({.pic = "newer_ui/chat_new.png", .anchor = Anchor::bottomLeft, .parent = this}).size());
    label_ = ui::createLabel({.txt = text,
                              .size = 22,
                              .color = COLOR::FONT1,
                              .dimensions = kTextBox,
                              .anchor = Anchor::left,
                              .pos = kTextPlace,
                              .parent = this});
}

void SpeechBubble::setText(std::string_view text) {
    label_->setText(text);
}

void SpeechBubble::fitToText() {
    label_->setFontSize(23);
    // A height of 0 lifts the limit of 80, so long text is not cut; lines still wrap at 450.
    label_->setDimensions({kTextBox.width, 0});
}

void addGuide(Node& parent, Vec2 place, bool mirrored) {
    ui::createSprite({.pic = "newer_ui/sister_new.png", .anchor = Anchor::bottomLeft, .pos = place, .parent = &parent})
        .setFlippedX(mirrored);
}

} // namespace qm
