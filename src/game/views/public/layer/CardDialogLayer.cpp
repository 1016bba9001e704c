/*
 * Builds a hero's detail panel from pictures, a title and a card sprite, and wraps it in a dimmed
 * layer that removes itself. The panel takes the size of its background picture, which its bounds
 * then report, and the layer tests touches against those bounds.
 */
#include "game/views/public/layer/CardDialogLayer.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr Vec2 kPanelPlace{480, 300};
constexpr Vec2 kTitlePlace{0, 234};
constexpr Vec2 kCardPlace{0, 18};
constexpr Vec2 kBottomBarPlace{0, -216};
constexpr Vec2 kBoxStep{194, 116};

} // namespace

CardDetailInfoLayer::CardDetailInfoLayer(std::string_view title, const CardInfo& card) {
    setSize(add<Sprite>("train_ui/herostats_bg.png").size());
    addAt<Sprite>(kTitlePlace, "train_ui/herostats_bg2.png");
    for (const int side : {-1, 1}) {
        // Three boxes on each side of the card; side 1, row -1 stands at (194, 18 - 116) = (194,
        // -98).
        for (const int row : {-1, 0, 1})
            addAt<Sprite>(kCardPlace + Vec2(side * kBoxStep.x, row * kBoxStep.y), "train_ui/herostats_bg3.png");
    }
    addAt<Sprite>(kBottomBarPlace, "train_ui/herostats_bg4.png");
    ui::createLabel({.txt = title, .size = 24, .color = COLOR::FONT0, .pos = kTitlePlace, .parent = this});

    cardSprite = addAt<CardSpriteDetial>(kCardPlace);
    cardSprite->init_Exp();
    cardSprite->fun_Refresh(card);
}

CardDialogLayer::CardDialogLayer(std::string_view title, const CardInfo& card) {
    add<Veil>(ui::kDimOpacity);
    const auto& panel = addAt<CardDetailInfoLayer>(kPanelPlace, title, card);
    blockTouches().ended = [this, &panel](const Touch& touch) {
        // Tests where the touch began, so a drag from the panel to the outside does not close the
        // layer.
        if (!panel.containsWorldPoint(touch.start))
            removeFromParent();
    };
}

} // namespace qm
