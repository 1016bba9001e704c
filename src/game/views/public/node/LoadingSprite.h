#pragma once

#include "platform/engine/nodes/Progress.h"

#include <string>
#include <string_view>

namespace qm {

/// A picture, around its origin, that may still be downloading: until its file is there, a placeholder of the given
/// size with a progress bar. A file that turns out to be no picture leaves the placeholder.
class LoadingSprite : public Node {
public:
    LoadingSprite(Size size, std::string_view path);

    void updatePercent(double percent);
    /// Shows the picture a moment later.
    void displayImage();
    /// If the picture is shown, reads it anew a moment later.
    void checkImage();

    Rect localBounds() const override { return Rect::around({}, size()); }

private:
    void addPlaceholder();
    bool showPicture();

    std::string path_;
    Handle<Progress> loadingBar_;
    Handle<Sprite> picture_;
};

} // namespace qm
