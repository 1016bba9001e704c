#include "game/views/layers/container/UIContainer.h"

#include "managers/ContainerManager.h"
#include "managers/LogicSystemManager.h"

namespace qm {

UIContainer::UIContainer() : BaseContainer(Container::UI) {
    if (BaseLogic* menu = LogicSystemManager::fun_Instance().fun_Get(LOGIC::MENU))
        menu->fun_CreateView({*this, "MENU"});
    if (childCount() > 0)
        MenuLayer = children().front();
}

void UIContainer::showNewer() {
    if (MenuLayer)
        MenuLayer->setVisible(false);
}

void UIContainer::showAll() {
    if (MenuLayer)
        MenuLayer->setVisible(true);
}

UIContainer& uiContainer() {
    return dynamic_cast<UIContainer&>(ContainerManager::fun_Instance().at(Container::UI));
}

} // namespace qm
