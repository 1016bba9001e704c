#include "platform/native/ui/ImageSync.h"

#include "platform/engine/draw/TextureCache.h"

namespace qm::ui {

void ImageSync::add(std::string_view path) {
    TextureCache::fun_Instance().loadAsync(*this, path, [this](bool) {
        if (onLoaded)
            onLoaded();
    });
}

} // namespace qm::ui
