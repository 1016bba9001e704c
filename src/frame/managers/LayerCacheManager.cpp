/*
 * Maps a screen's id to a handle on it, so that a screen built earlier can be found again.
 */
#include "frame/managers/LayerCacheManager.h"

#include "frame/base/BaseLayer.h"
#include "util/Log.h"

namespace qm {

void LayerCacheManager::fun_offer(BaseLayer& screen) {
    cclog(this, "fun_offer layer:%s", screen.fun_GetId());
    mBodyLayers[screen.fun_GetId()] = screen;
    cclog(this, "add to cache.%s", screen.fun_GetId());
}

BaseLayer* LayerCacheManager::fun_poll(std::string_view id) const {
    const auto found = mBodyLayers.find(id);
    // Null has two causes: the id is unknown, or its handle is empty because the screen was
    // destroyed.
    return found == mBodyLayers.end() ? nullptr : found->second.get();
}

void LayerCacheManager::fun_remove(std::string_view id) {
    if (mBodyLayers.erase(std::string(id)))
        cclog(this, "remove layer id:%s", id);
}

} // namespace qm
