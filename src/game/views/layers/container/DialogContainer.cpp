/*
 * Opens the loading layer and finds the dialog container, by pointer for callers that can do
 * without it and by reference for those that cannot.
 */
#include "game/views/layers/container/DialogContainer.h"

#include "frame/managers/ContainerManager.h"
#include "game/views/public/layer/GameLoadingLayer.h"

namespace qm {

GameLoadingLayer& DialogContainer::fun_ShowLoading() {
    auto& loading = add<GameLoadingLayer>();
    // Takes the place of an earlier remembered dialog, which `fun_CloseLayer` then no longer
    // removes.
    curLayer = loading;
    return loading;
}

DialogContainer* findDialogContainer() {
    return dynamic_cast<DialogContainer*>(ContainerManager::fun_Instance().fun_Get(Container::DIALOG));
}

DialogContainer& dialogContainer() {
    return dynamic_cast<DialogContainer&>(ContainerManager::fun_Instance().at(Container::DIALOG));
}

} // namespace qm
