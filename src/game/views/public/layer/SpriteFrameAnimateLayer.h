#pragma once

#include "platform/engine/nodes/Sprite.h"

#include <string>
#include <vector>

namespace qm {

/// Plays the frames of one sheet in an endless loop, around its origin.
class SpriteFrameAnimateLayer : public Node {
public:
    struct Sheet {
        std::string fileName;
        /// The folder, with its closing slash.
        std::string path;
    };

    Handle<Sprite> sprite;

    /// Loads the sheet for good, and shows frame `first` of its frames 1 to `count` until the playing starts. With a
    /// frame missing it shows nothing.
    Sprite& init(const Sheet& sheet, int first, int count);
    void fun_Play(double secondsPerFrame = 0.04);

private:
    std::vector<SpriteFrame> frames_;
};

} // namespace qm
