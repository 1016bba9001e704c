/*
 * Creates the tutorial's overlay and hands it to the tutorial manager as its interface.
 */
#include "game/views/layers/container/NewerContainer.h"

#include "frame/managers/NewerManager.h"
#include "game/views/layers/newer/NewerUILayer.h"

namespace qm {

NewerContainer::NewerContainer() : BaseContainer(Container::NEWER) {
    tutorial().fun_initUi(add<NewerUILayer>());
}

} // namespace qm
