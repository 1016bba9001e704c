#pragma once

#include "frame/managers/constants/Container.h"
#include "platform/engine/Node.h"

#include <any>
#include <string_view>

namespace qm {

class BaseLayer;
struct ViewRequest;

/// One storey of the game scene, owned by the layer container. It registers itself with `ContainerManager`.
class BaseContainer : public Layer {
public:
    explicit BaseContainer(Container id);

    /// Whether the current screen, or the one being switched to, is in this container.
    bool holdsActiveScreen() const;
    /// Opens the screen of that name. Null when none opened.
    virtual BaseLayer* fun_Show(std::string_view name, std::any argument = {});

protected:
    /// Asks the logic that this container's route names for the route's screen. Null when there is no such route or
    /// logic, when no screen opened, and for a route that hands nothing back.
    BaseLayer* showRouted(ViewRequest view) const;

private:
    Container m_nId;
};

} // namespace qm
