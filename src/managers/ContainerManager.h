#pragma once

#include "managers/constants/Container.h"
#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <map>

namespace qm {

class BaseContainer;

/// Finds the containers of the game scene. Each container's header has a typed short form, such as `rootContainer()`.
class ContainerManager : public Singleton<ContainerManager> {
public:
    /// Takes the place of any other container of that id.
    void fun_AddContainer(BaseContainer& container, Container id);
    /// Null, and logged, when there is none.
    BaseContainer* fun_Get(Container id) const;
    /// Throws when there is none.
    BaseContainer& at(Container id) const;

    /// Shows the fight container in place of the root container and the heads-up bar, or the other way round.
    void fun_ShowFight(bool on) const;
    /// Shows the UI container without the heads-up bar.
    void fun_ShowNewer() const;

private:
    std::map<Container, Handle<BaseContainer>> containers_;
};

} // namespace qm
