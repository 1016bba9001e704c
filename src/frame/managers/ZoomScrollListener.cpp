#include "frame/managers/ZoomScrollListener.h"

#include "platform/native/ui/ZoomScrollView.h"
#include "util/Log.h"

#include <fmt/format.h>

namespace qm {

void ZoomScrollListener::fun_regListener(std::string key, const Owner& target, Handler handler) {
    viewListeners[std::move(key)] = target.whileAlive(std::move(handler));
}

void ZoomScrollListener::fun_removeListener(std::string_view name) {
    std::erase_if(viewListeners,
                  [prefix = fmt::format("{}.", name)](const auto& entry) { return entry.first.starts_with(prefix); });
}

void ZoomScrollListener::fun_execListener(std::string_view key, ui::ZoomItem& item) const {
    if (const auto found = viewListeners.find(key); found != viewListeners.end()) {
        // A copy, since the handler may remove itself.
        const Handler handler = found->second;
        handler(item);
    }
}

void zoomScrollItemDelegate(std::string_view delegateName, std::string_view event, ui::ZoomItem& item) {
    cclog(nullptr, "%s id:%d index:%d", delegateName, item.id(), item.index());
    ZoomScrollListener::fun_Instance().fun_execListener(fmt::format("{}.{}", delegateName, event), item);
}

} // namespace qm
