/*
 * Registers a container under its id and turns a screen's name into an open screen, by finding the
 * route for the upper-case name and asking the route's logic to create the view.
 */
#include "frame/base/BaseContainer.h"

#include "frame/base/BaseLayer.h"
#include "frame/base/BaseLogic.h"
#include "frame/managers/ContainerManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "util/Log.h"
#include "util/Text.h"

#include <utility>

namespace qm {

BaseContainer::BaseContainer(Container id) : m_nId(id) {
    ContainerManager::fun_Instance().fun_AddContainer(*this, id);
}

bool BaseContainer::holdsActiveScreen() const {
    // During a switch the next screen counts, not the one being left.
    const GameManager& game = gameManager();
    const Handle<BaseLayer>& screen = game.NextLayer ? game.NextLayer : game.CurrentLayer;
    return screen && screen->parent() == this;
}

BaseLayer* BaseContainer::fun_Show(std::string_view name, std::any argument) {
    cclog(this, "fun_Show %s", name);
    return showRouted({*this, upper(name), std::move(argument)});
}

BaseLayer* BaseContainer::showRouted(ViewRequest view) const {
    const Route* route = ContainerManager::fun_Instance().findRoute(m_nId, view.name);
    // A direct route answers only a request marked `direct`; for a plain `fun_Show` it is as if
    // the name had no route.
    if (route && route->direct && !view.direct)
        route = nullptr;
    BaseLogic* owner = route ? LogicSystemManager::fun_Instance().fun_Get(route->logic) : nullptr;
    if (!owner) {
        cclog(this, "nothing opens the screen \"%s\"", view.name);
        return nullptr;
    }
    view.screen = route->screen;
    BaseLayer* screen = owner->fun_CreateView(view);
    // Null here need not mean failure: the screen may have opened on a route that keeps it to
    // itself.
    return route->hands == Route::Hands::Screen ? screen : nullptr;
}

} // namespace qm
