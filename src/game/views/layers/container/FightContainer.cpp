/*
 * Swaps the fight container with the root container and the heads-up bar while a screen is opened
 * in one of them. Both directions share one helper, which records what is visible, flips the
 * containers, opens the screen and restores the record if the target holds no active screen
 * afterwards.
 */
#include "game/views/layers/container/FightContainer.h"

#include "frame/base/BaseLogic.h"
#include "frame/managers/ContainerManager.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/container/UIContainer.h"
#include "platform/core/Diagnostics.h"
#include "util/Log.h"
#include "util/Text.h"

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace qm {
namespace {

/// The containers change first, since a screen may adjust them while it is built or entered.
BaseLayer* showIn(const BaseContainer& target, const std::function<BaseLayer*()>& show) {
    // The bar is recorded apart from its container, because `fun_ShowFight(false)` also shows a
    // bar that was hidden by itself. Handles are kept, since opening a screen may remove a node.
    std::vector<std::pair<Handle<Node>, bool>> before;
    for (Node* node : {static_cast<Node*>(&rootContainer()), static_cast<Node*>(&fightContainer()),
                       static_cast<Node*>(&uiContainer()), uiContainer().MenuLayer.get()})
        before.emplace_back(node, node && node->isVisible());

    fun_ShowFight(&target == &fightContainer());
    BaseLayer* screen = nullptr;
    std::ignore = guarded([&] { screen = show(); });
    // The target is asked, not the returned pointer, which is also null for a route that opens a
    // screen but hands nothing back.
    if (!target.holdsActiveScreen()) {
        for (const auto& [node, visible] : before) {
            if (node)
                node->setVisible(visible);
        }
    }
    return screen;
}

} // namespace

BaseLayer* FightContainer::enter(std::string_view name) {
    return showIn(*this, [&] { return fun_Show(name); });
}

BaseLayer* FightContainer::leave(std::string_view name) {
    return showIn(rootContainer(), [&] { return rootContainer().fun_Show(name); });
}

FightContainer& fightContainer() {
    return dynamic_cast<FightContainer&>(ContainerManager::fun_Instance().at(Container::FIGHT));
}

} // namespace qm
