#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <map>
#include <string>
#include <string_view>

namespace qm {

class BaseLayer;

/// Finds the screens that may be shown again, by their id. It owns none, and one that is destroyed is no longer in it.
class LayerCacheManager : public Singleton<LayerCacheManager> {
public:
    /// Takes the place of any other screen of that id.
    void fun_offer(BaseLayer& screen);
    /// Null when there is none.
    BaseLayer* fun_poll(std::string_view id) const;
    bool fun_verify(std::string_view id) const { return fun_poll(id) != nullptr; }
    /// Forgets a screen, so that it is built anew the next time.
    void fun_remove(std::string_view id);

private:
    std::map<std::string, Handle<BaseLayer>, std::less<>> mBodyLayers;
};

} // namespace qm
