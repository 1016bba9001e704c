/*
 * Scales by the larger of the two window-to-picture ratios, so the picture may run past one pair
 * of edges but leaves no gap at the other.
 */
#include "frame/ui/Backdrop.h"

#include "platform/engine/Engine.h"
#include "platform/engine/nodes/Sprite.h"

#include <algorithm>

namespace qm {

Sprite& ui::addBackdrop(Node& parent, std::string_view path) {
    auto& picture = parent.addAt<Sprite>(kDesignSize.center(), path);
    const Size window = windowSize();
    // A 500 by 500 picture in a 1000 by 600 window gets max(2, 1.2) = 2.
    picture.setScale(std::max(window.width / picture.size().width, window.height / picture.size().height));
    return picture;
}

} // namespace qm
