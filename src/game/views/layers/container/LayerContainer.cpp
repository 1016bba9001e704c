#include "game/views/layers/container/LayerContainer.h"

#include "frame/managers/GameManager.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/container/NewerContainer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/container/TouchEffectLayer.h"
#include "game/views/layers/container/UIContainer.h"
#include "game/views/scene/GameScene.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/nodes/Sprite.h"
#include "util/Log.h"

#include <algorithm>
#include <memory>

namespace qm {
namespace {

enum DrawOrder { kRoot = 1, kFight = 7, kUi = 10, kDialog = 15, kTutorial = 16, kFrame = 100, kTouchEffects = 200 };

/// Puts a picture against an edge of the design area, stretched when the margin is wider than it.
void addMarginPicture(Node& frame, std::string_view path, Vec2 corner, Vec2 anchor) {
    const Vec2 margins = gameManager().margins();
    auto& picture = frame.addAt<Sprite>(kDesignSize.at(corner), path);
    picture.setAnchor(anchor);
    picture.setSize({std::max(picture.size().width, margins.x), std::max(picture.size().height, margins.y)});
}

} // namespace

LayerContainer::LayerContainer() {
    setPosition(gameManager().margins());
    addFrame();
}

template <class T>
T& LayerContainer::stack(int z) {
    return addChild(std::make_unique<T>(), z);
}

void LayerContainer::addFrame() {
    sideFrame_ = stack<Node>(kFrame);
    if (gameManager().HalfWidthInterval > 0) {
        addMarginPicture(*sideFrame_, "main_ui/bgplus_left.png", Anchor::bottomLeft, Anchor::bottomRight);
        addMarginPicture(*sideFrame_, "main_ui/bgplus_right.png", Anchor::bottomRight, Anchor::bottomLeft);
        // The frames cover the veils of the containers beneath, and dim as they would.
        sideFrame_->add<MarginVeil>();
    }
    if (gameManager().HalfHeightInterval > 0) {
        Node& frame = stack<Node>(kFrame);
        addMarginPicture(frame, "main_ui/bgplus_top.png", Anchor::topLeft, Anchor::bottomLeft);
        addMarginPicture(frame, "main_ui/bgplus_bottom.png", Anchor::bottomLeft, Anchor::topLeft);
        frame.add<MarginVeil>();
    }
}

/// The containers are made only now, when `layerContainer()` finds this one. The home screen comes last: it talks to
/// the heads-up bar and the tutorial, and may open a dialog.
void LayerContainer::entered() {
    mTouchEffectLayer = stack<TouchEffectLayer>(kTouchEffects);
    stack<DialogContainer>(kDialog);
    stack<FightContainer>(kFight);
    stack<UIContainer>(kUi);
    stack<NewerContainer>(kTutorial);
    stack<RootContainerLayer>(kRoot);
    cclog(this, "Container init finish");
}

LayerContainer& layerContainer() {
    return dynamic_cast<LayerContainer&>(*gameManager().gameScene->layer);
}

} // namespace qm
