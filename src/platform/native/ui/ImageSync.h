#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <functional>
#include <string_view>

namespace qm::ui {

/// Loads pictures into the texture cache in the background.
class ImageSync : public Singleton<ImageSync>, Owner {
public:
    /// Each call is followed by exactly one `onLoaded` in a later frame, also for a picture that is already there, or
    /// missing.
    void add(std::string_view path);

    std::function<void()> onLoaded;
};

} // namespace qm::ui
