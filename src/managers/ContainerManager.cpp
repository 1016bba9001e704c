/*
 * Keeps a handle to each registered container under its id and switches between them for a fight
 * or the tutorial. It does not own them.
 */
#include "managers/ContainerManager.h"

#include "base/BaseContainer.h"
#include "game/views/layers/container/UIContainer.h"
#include "util/Log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qm {

void ContainerManager::fun_AddContainer(BaseContainer& container, Container id) {
    containers_[id] = container;
}

BaseContainer* ContainerManager::fun_Get(Container id) const {
    const auto found = containers_.find(id);
    // An entry can outlast its container, so the handle is tested as well as the key.
    if (found != containers_.end() && found->second)
        return found->second.get();
    cclog(this, "注意！容器索引值无效！");
    return nullptr;
}

BaseContainer& ContainerManager::at(Container id) const {
    if (BaseContainer* container = fun_Get(id))
        return *container;
    throw std::out_of_range(fmt::format("there is no container {}", static_cast<int>(id)));
}

void ContainerManager::fun_ShowFight(bool on) const {
    at(Container::ROOT).setVisible(!on);
    at(Container::UI).setVisible(!on);
    at(Container::FIGHT).setVisible(on);
    // Coming back from a fight also shows every part of the UI container again, whatever was
    // hidden before.
    if (!on)
        uiContainer().showAll();
}

void ContainerManager::fun_ShowNewer() const {
    // The container itself may be hidden, so it is shown before its parts are chosen.
    uiContainer().setVisible(true);
    uiContainer().showNewer();
}

} // namespace qm
