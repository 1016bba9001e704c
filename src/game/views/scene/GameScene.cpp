/*
 * Holds one full-screen layer at a time and swaps it for another.
 */
#include "game/views/scene/GameScene.h"

#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/newer/PrewarNewerUILayer.h"

#include <utility>

namespace qm {

void GameScene::show_prewarNewerLayer() {
    show(std::make_unique<PrewarNewerUILayer>());
}

void GameScene::show_gameLayer() {
    show(std::make_unique<LayerContainer>());
}

void GameScene::show(std::unique_ptr<Node> next) {
    removeNode(layer);
    // The handle must be taken before the move, which leaves `next` empty.
    layer = *next;
    addChild(std::move(next));
}

} // namespace qm
