/*
 * Reads frame lists, checks them against their textures and keeps the loaded ones by canonical
 * path. `SheetFile::parse` sees only the text, while `readSheet` adds the texture; it throws on
 * failure, which `load` leaves to `tryLoading`. Skeletons call `readSheet` directly, so their
 * frames don't turn up in `find`.
 */
#include "platform/engine/animation/SpriteSheets.h"

#include "platform/core/Files.h"
#include "platform/engine/AssetFile.h"
#include "platform/engine/draw/TextureCache.h"

namespace qm {

SheetFile SheetFile::parse(std::string_view xml) {
    const Value root = parseXml(xml, "sheet");
    SheetFile sheet{root.require<std::string>("texture"), {}};
    for (const Value& frame : root["frames"].items()) {
        const Rect rect(number(frame, "x"), number(frame, "y"), number(frame, "w"), number(frame, "h"));
        requireThat(rect.x >= 0 && rect.y >= 0 && !rect.empty(), "a frame has no area");
        // If a name comes twice in one sheet, the later frame replaces the earlier.
        sheet.frames[frame.require<std::string>("name")] = rect;
    }
    return sheet;
}

Frames readSheet(std::string_view path) {
    const SheetFile sheet = SheetFile::parse(readAsset(path));
    const auto texture = TextureCache::fun_Instance().tryGet(pathBeside(path, sheet.texture));
    requireThat(texture != nullptr, "its texture can't be loaded");
    Frames frames;
    for (const auto& [name, rect] : sheet.frames) {
        // Rows count from the texture's top, so `top()` is the frame's lower edge here: y 200 with
        // height 56 just fits a texture 256 high.
        requireThat(rect.right() <= texture->size().width && rect.top() <= texture->size().height,
                    "a frame lies outside the texture");
        frames[name] = {texture, rect};
    }
    return frames;
}

bool SpriteSheets::load(std::string_view path) {
    // A loaded sheet is not read again until it is released. If `readSheet` throws, nothing is
    // added.
    return isLoaded(path) || tryLoading("sheet", path, [&] {
               sheets_.emplace(Files::fun_Instance().canonicalName(path), readSheet(path));
           });
}

void SpriteSheets::release(std::string_view path) {
    sheets_.erase(Files::fun_Instance().canonicalName(path));
}

bool SpriteSheets::isLoaded(std::string_view path) const {
    return sheets_.contains(Files::fun_Instance().canonicalName(path));
}

const SpriteFrame* SpriteSheets::find(std::string_view frameName) const {
    // Sheets are searched in order of path, so the first one wins when two hold a frame of the
    // same name.
    for (const auto& [path, frames] : sheets_) {
        if (const auto found = frames.find(frameName); found != frames.end())
            return &found->second;
    }
    return nullptr;
}

} // namespace qm
