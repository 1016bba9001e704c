/*
 * Shows a large card with two faces, both built in the constructor at the centre of the screen.
 * The veil goes in first, so it lies beneath the faces and closes the layer on touches beside
 * them. addFace makes the card picture a button that turns the card, and addFront and addBack fill
 * in their contents. Turning swaps visibility alone, so nothing is built again.
 */
#include "game/views/layers/setting/illustrations/IllCardDetailLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/StarRow.h"
#include "rules/tables/CardRows.h"

#include <utility>

namespace qm {
namespace {

// Also the area the veil spares: a touch within 120 across and 168.5 up or down from the middle
// doesn't close the card.
constexpr Size kCard{240, 337};
// From the card's middle.
constexpr Vec2 kPortraitPlace{0, 40};
constexpr Vec2 kJobPlace{-100, 150};
constexpr Vec2 kStarsPlace{0, -66};
constexpr Vec2 kNamePlace{0, -98};
constexpr Vec2 kFirstAttribute{-96, -130};
constexpr Vec2 kAttributeStep{116, -24};
constexpr Vec2 kBackNamePlace{0, 130};
constexpr Size kStoryBox{200, 200};

} // namespace

IllCardDetailLayer::IllCardDetailLayer(const CardRow& row) {
    ui::addClosingVeil(*this, Rect::around(kDesignSize.center(), kCard), [this] { removeFromParent(); });
    addFront(row);
    addBack(row);
    // turnOver derives each face's state from the other, so exactly one must be visible from the
    // start.
    back_->setVisible(false);
}

// `frameFormat` must hold one %d, which receives the row's type.
Node& IllCardDetailLayer::addFace(const char* frameFormat, const CardRow& row) {
    Node& face = addAt(kDesignSize.center());
    ui::createImage({.pic = formatText(frameFormat, row.type), .parent = &face}, onRelease([this] { turnOver(); }));
    return face;
}

void IllCardDetailLayer::addFront(const CardRow& row) {
    Node& face = addFace("common/card_bg/card_bg_%d.png", row);
    front_ = face;
    ui::createSprite({.pic = portraitPath(row.image), .pos = kPortraitPlace, .scale = 1.05, .parent = &face});
    ui::createSprite({.pic = formatText("common/job_icon/style%d_icon.png", row.basicAttr),
                      .pos = kJobPlace,
                      .scale = 0.8,
                      .parent = &face});
    addStarsAround(face, row.star, kStarsPlace, 26, 1);
    face.addAt<Sprite>(kNamePlace, "common/card_bg/card_name_bg.png");
    ui::createLabel({.txt = row.name, .size = 14, .color = COLOR::BLACK, .pos = kNamePlace, .parent = &face});

    const std::pair<const char*, double> attributes[] = {{"ill.card.health", row.health},
                                                         {"ill.card.power", row.power},
                                                         {"ill.card.agility", row.agility},
                                                         {"ill.card.intellect", row.intellectual}};
    for (int index = 0; const auto& [name, value] : attributes) {
        // Fills two columns line by line: health at (-96, -130), power at (20, -130), agility at
        // (-96, -154) and intellect at (20, -154).
        const auto [line, column] = std::div(index++, 2);
        ui::createLabel({.txt = zq::text(name) + numberText(value),
                         .size = 12,
                         .anchor = Anchor::left,
                         .pos = kFirstAttribute + Vec2(column * kAttributeStep.x, line * kAttributeStep.y),
                         .parent = &face});
    }
}

void IllCardDetailLayer::addBack(const CardRow& row) {
    back_ = addFace("common/card_bg/card_bg_back_%d.png", row);
    ui::createLabel({.txt = row.name, .size = 20, .color = COLOR::BLACK, .pos = kBackNamePlace, .parent = back_.get()});
    // The spaces indent the first line of the story, which is set within a box of 200 x 200.
    ui::createLabel({.txt = "    " + row.background,
                     .size = 18,
                     .color = COLOR::FONT1,
                     .dimensions = kStoryBox,
                     .parent = back_.get()});
}

void IllCardDetailLayer::turnOver() {
    playEffect(Effect::NormalCommit);
    // The order matters: the back first takes the front's old state, then the front takes the
    // opposite of the back's new one. From the front, the back becomes visible and the front
    // hidden; a second tap reverses it.
    back_->setVisible(front_->isVisible());
    front_->setVisible(!back_->isVisible());
}

} // namespace qm
