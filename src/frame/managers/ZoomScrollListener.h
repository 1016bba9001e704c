#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qm {

namespace ui {
class ZoomItem;
}

/// Carries the events of the zoom lists to the screens, by keys such as "train.create". A handler ends with its target.
class ZoomScrollListener : public Singleton<ZoomScrollListener> {
public:
    using Handler = std::function<void(ui::ZoomItem&)>;

    /// Replaces the key's handler.
    void fun_regListener(std::string key, const Owner& target, Handler handler);
    /// Removes the handlers of all events of one list.
    void fun_removeListener(std::string_view name);
    void fun_execListener(std::string_view key, ui::ZoomItem& item) const;

private:
    std::map<std::string, Handler, std::less<>> viewListeners;
};

/// Where every named zoom list reports its events.
void zoomScrollItemDelegate(std::string_view delegateName, std::string_view event, ui::ZoomItem& item);

} // namespace qm
