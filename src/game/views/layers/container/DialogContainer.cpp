#include "game/views/layers/container/DialogContainer.h"

#include "managers/ContainerManager.h"

namespace qm {

DialogContainer* findDialogContainer() {
    return dynamic_cast<DialogContainer*>(ContainerManager::fun_Instance().fun_Get(Container::DIALOG));
}

DialogContainer& dialogContainer() {
    return dynamic_cast<DialogContainer&>(ContainerManager::fun_Instance().at(Container::DIALOG));
}

} // namespace qm
