/*
 * Has the menu logic build the heads-up bar, and switches the containers for fights and for the
 * tutorial. The bar and its container are hidden separately, so the bar is seen only when both are
 * visible.
 */
#include "game/views/layers/container/UIContainer.h"

#include "frame/managers/ContainerManager.h"
#include "frame/managers/LogicSystemManager.h"

namespace qm {

UIContainer::UIContainer() : BaseContainer(Container::UI) {
    if (BaseLogic* menu = LogicSystemManager::fun_Instance().fun_Get(LOGIC::MENU))
        menu->fun_CreateView({*this, "MENU"});
    // If the menu logic is absent or adds nothing, `MenuLayer` stays empty and `showNewer` and
    // `showAll` do nothing.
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

void fun_ShowFight(bool on) {
    const ContainerManager& containers = ContainerManager::fun_Instance();
    containers.at(Container::ROOT).setVisible(!on);
    containers.at(Container::UI).setVisible(!on);
    containers.at(Container::FIGHT).setVisible(on);
    // `fun_ShowNewer` may have hidden the bar itself, and showing its container alone would not
    // bring it back.
    if (!on)
        uiContainer().showAll();
}

void fun_ShowNewer() {
    // A fight hides the whole container, so it is shown again before the bar in it is hidden.
    uiContainer().setVisible(true);
    uiContainer().showNewer();
}

} // namespace qm
