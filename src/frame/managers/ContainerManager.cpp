/*
 * Looks up screens' routes by container and name, and the containers themselves by id.
 */
#include "frame/managers/ContainerManager.h"

#include "frame/base/BaseContainer.h"
#include "util/Log.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qm {

void ContainerManager::fun_AddContainer(BaseContainer& container, Container id) {
    containers_[id] = container;
}

const Route* ContainerManager::findRoute(Container container, std::string_view name) const {
    // The first match wins, so the order of the table matters if a name occurs twice in a
    // container.
    for (const Route& route : routes_) {
        if (route.container == container && equalsIgnoringCase(route.name, name))
            return &route;
    }
    return nullptr;
}

BaseContainer* ContainerManager::fun_Get(Container id) const {
    const auto found = containers_.find(id);
    // An id can be present with an empty handle, which counts as no container.
    if (found != containers_.end() && found->second)
        return found->second.get();
    cclog(this, "注意！容器索引值无效！");
    return nullptr;
}

BaseContainer& ContainerManager::at(Container id) const {
    // A failed lookup is logged by `fun_Get` before this throws.
    if (BaseContainer* container = fun_Get(id))
        return *container;
    throw std::out_of_range(fmt::format("there is no container {}", static_cast<int>(id)));
}

} // namespace qm
