/*
 * Passes each picture to the texture cache for loading, reports one that fails, and calls
 * `onLoaded` if it is set.
 */
#include "platform/native/ui/ImageSync.h"

#include "platform/core/Diagnostics.h"
#include "platform/engine/draw/TextureCache.h"

namespace qm::ui {

void ImageSync::add(std::string_view path) {
    TextureCache::fun_Instance().loadAsync(*this, path, [this, name = std::string(path)](bool loaded) {
        if (!loaded)
            reportMissing("picture", name);
        if (onLoaded)
            onLoaded();
    });
}

} // namespace qm::ui
