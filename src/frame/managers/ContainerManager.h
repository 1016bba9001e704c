#pragma once

#include "frame/base/Route.h"
#include "frame/managers/constants/Container.h"
#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <map>
#include <span>
#include <string_view>

namespace qm {

class BaseContainer;

/// Finds the containers of the game scene. Each container's header has a typed short form, such as `rootContainer()`.
class ContainerManager : public Singleton<ContainerManager> {
public:
    /// The game's route table, which it hands down once a run. It lasts as long as the program.
    void fun_Register(std::span<const Route> routes) { routes_ = routes; }
    /// The name matches in any letter case. Null when the container has no such screen.
    const Route* findRoute(Container container, std::string_view name) const;

    /// Takes the place of any other container of that id.
    void fun_AddContainer(BaseContainer& container, Container id);
    /// Null, and logged, when there is none.
    BaseContainer* fun_Get(Container id) const;
    /// Throws when there is none.
    BaseContainer& at(Container id) const;

private:
    std::map<Container, Handle<BaseContainer>> containers_;
    std::span<const Route> routes_;
};

} // namespace qm
