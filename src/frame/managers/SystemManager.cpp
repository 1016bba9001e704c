#include "frame/managers/SystemManager.h"

#include "frame/base/BaseContainer.h"
#include "frame/managers/ContainerManager.h"
#include "frame/managers/NativeDbManager.h"
#include "util/Log.h"
#include "util/Numbered.h"
#include "util/Text.h"

namespace qm {
namespace {

constexpr Numbered<std::string_view, 6> sysModule{{"Shop", "Ladder", "Encounter", "SeaMain", "Exchange", "Company"}};

} // namespace

std::string_view SystemManager::getLayerIdById(int systemId) {
    return sysModule.has(systemId) ? sysModule[systemId] : "";
}

std::optional<GameSystem> SystemManager::getSystemNameByLayerId(std::string_view layerId) {
    for (int id = 1; id <= sysModule.size(); ++id) {
        if (equalsIgnoringCase(sysModule[id], layerId)) {
            return static_cast<GameSystem>(id);
        }
    }
    return std::nullopt;
}

SystemManager::Gate SystemManager::isOpenSyetem(GameSystem system, int level) {
    const SystemOpenRow* row = staticData().fun_GetDataById<Native::SystemOpen>(static_cast<int>(system));
    return {row, row && row->level <= level};
}

void SystemManager::jumpToSystem(int systemId, std::string_view layerId) {
    cclog(nullptr, "jumpToSystem %d %s", systemId, layerId);
    ContainerManager::fun_Instance().at(Container::ROOT).fun_Show(layerId);
}

} // namespace qm
