#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"
#include "platform/engine/draw/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

/// The textures of picture files, each loaded once, whatever the spelling of its path.
class TextureCache : public Singleton<TextureCache> {
public:
    /// A picture that is absent or damaged is reported, and a marker stands in for it.
    std::shared_ptr<Texture> get(std::string_view path);
    /// Nothing, and no report, when the picture is absent or damaged.
    std::shared_ptr<Texture> tryGet(std::string_view path);
    /// The same picture in shades of grey.
    std::shared_ptr<Texture> greyOf(const std::shared_ptr<Texture>& texture);

    /// Decodes in the background. `done` runs in a later frame, also on failure, and learns whether the picture is
    /// there.
    void loadAsync(const Owner& owner, std::string_view path, std::function<void(bool)> done);

    /// Drops a picture whose file has changed. Those who show it keep the old one.
    void forget(std::string_view path);
    /// Frees the textures that only the cache holds.
    void purgeUnused();
    /// Frees the pixels of the pictures that are not `shown`, such as those of the screens kept hidden for the way
    /// back, before a heavy load: each is read again from its file when it is next drawn, and looks as it did.
    void releaseHidden(const std::function<bool(const Texture&)>& shown);

    /// What the pixels that the textures hold take.
    std::size_t bytes() const;
    /// A line for each texture, for the log.
    std::string describe() const;

private:
    std::shared_ptr<Texture> store(const std::string& name, const Image& image);

    using Textures = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;
    Textures textures_;
    Textures greyTextures_;
    std::shared_ptr<Texture> marker_;
};

} // namespace qm
