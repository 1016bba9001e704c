#pragma once

#include "platform/core/Run.h"
#include "platform/engine/draw/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace qm {

/// A sheet's frame list, as its file gives it (see docs/formats.md).
struct SheetFile {
    std::string texture;
    std::map<std::string, Rect, std::less<>> frames;

    /// Throws `FormatError`.
    static SheetFile parse(std::string_view xml);
};

using Frames = std::map<std::string, SpriteFrame, std::less<>>;

/// The frames of the sheet at `path`, with their texture from the cache. Throws when a file is absent or damaged.
Frames readSheet(std::string_view path);

/// The frames of the sheets that are loaded, by their names. A sprite keeps its frame when the sheet is released.
class SpriteSheets : public Singleton<SpriteSheets> {
public:
    /// Loads a frame list (".plist") and its texture. One that is absent or damaged is reported, and gives false.
    bool load(std::string_view path);
    void release(std::string_view path);
    bool isLoaded(std::string_view path) const;

    /// Valid until its sheet is released.
    const SpriteFrame* find(std::string_view frameName) const;

private:
    std::map<std::string, Frames> sheets_;
};

} // namespace qm
