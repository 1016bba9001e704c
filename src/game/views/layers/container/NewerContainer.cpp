#include "game/views/layers/container/NewerContainer.h"

#include "game/views/layers/newer/NewerUILayer.h"
#include "managers/NewerManager.h"

namespace qm {

NewerContainer::NewerContainer() : BaseContainer(Container::NEWER) {
    tutorial().fun_initUi(add<NewerUILayer>());
}

} // namespace qm
