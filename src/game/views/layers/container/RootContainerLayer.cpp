/*
 * Opens feature screens by name behind a level gate. A name is put in upper case, checked against
 * the player's level and only then routed; a refusal by the gate returns null. The home screen is
 * routed straight from the constructor, past the gate.
 */
#include "game/views/layers/container/RootContainerLayer.h"

#include "frame/base/BaseLogic.h"
#include "frame/managers/ContainerManager.h"
#include "frame/managers/SystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Format.h"
#include "util/Log.h"
#include "util/Text.h"

#include <utility>

namespace qm {
namespace {

/// The leaderboard opens with the ladder.
bool rankingIsOpen() {
    // Without a row there is no level to name, so a closed system is then refused without a toast.
    const auto [ladder, open] = SystemManager::isOpenSyetem(GameSystem::Ladder, userInfo().level);
    if (!open && ladder)
        ui::pop::show(ui::textOf("system.locked", ladder->level, zq::text("system.ranking")));
    return open;
}

} // namespace

RootContainerLayer::RootContainerLayer() : BaseContainer(Container::ROOT) {
    showRouted({*this, "MAIN"});
}

BaseLayer* RootContainerLayer::fun_Show(std::string_view name, std::any argument) {
    cclog(this, "name = %s", name);
    return showGated({*this, upper(name), std::move(argument)});
}

BaseLayer* RootContainerLayer::fun_Open(std::string_view name) {
    cclog(this, "open %s", name);
    // The level gate applies here as well; `direct` is what sets this request apart from one by
    // `fun_Show`.
    return showGated({.parent = *this, .name = upper(name), .direct = true});
}

BaseLayer* RootContainerLayer::showGated(ViewRequest view) {
    // The name is compared in upper case, which both callers see to. The ranking check runs only
    // after the general gate has passed, so one refusal shows at most one toast.
    if (!sysOpenHandle(view.name) || (view.name == "RANKING" && !rankingIsOpen()))
        return nullptr;
    return showRouted(std::move(view));
}

// A screen that belongs to no system has no level to reach and is always open.
bool RootContainerLayer::sysOpenHandle(std::string_view name) const {
    const auto system = SystemManager::getSystemNameByLayerId(name);
    if (!system)
        return true;
    const auto [row, open] = SystemManager::isOpenSyetem(*system, userInfo().level);
    if (!open && row)
        ui::pop::show(formatText("%d%s%s", row->level, zq::text("sys.open.open"), row->name));
    return open;
}

RootContainerLayer& rootContainer() {
    return dynamic_cast<RootContainerLayer&>(ContainerManager::fun_Instance().at(Container::ROOT));
}

} // namespace qm
