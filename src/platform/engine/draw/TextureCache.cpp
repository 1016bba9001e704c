/*
 * Hands out shared textures of picture files, kept by canonical name in one map for the coloured
 * ones and one for the grey. A miss reads the file and stores a texture whose source can read it
 * again, so that its pixels may be freed in between. A background load only decodes there; the
 * texture is made in the callback that follows. Use counts tell which textures nobody but the
 * cache holds.
 */
#include "platform/engine/draw/TextureCache.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/engine/Background.h"

#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#include <tuple>
#endif

namespace qm {
namespace {

Image markerImage() {
    constexpr int kSide = 48;
    constexpr int kSquare = 12;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        // Magenta and black squares in turn: at (0, 0) the sum is 0 and gives magenta, at (12, 0)
        // it is 1 and gives black.
        for (int x = 0; x < kSide; ++x)
            image.at(x, y) = (x / kSquare + y / kSquare) % 2 ? Color::black() : Color(255, 0, 255);
    }
    return image;
}

std::optional<Image> loadImage(std::string_view path) {
    const auto file = Files::fun_Instance().find(path);
    return file ? Image::load(*file) : std::nullopt;
}

std::optional<Image> loadGrey(std::string_view path) {
    auto image = loadImage(path);
    if (image) {
        for (Color& pixel : image->pixels) {
            // The weights add up to 1000, so white stays 255 and nothing exceeds it. Pure red
            // gives 76245 / 1000 = 76.
            const int luma = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
            pixel = {luma, luma, luma, pixel.a};
        }
    }
    return image;
}

/// The whole pages among the allocator's free blocks go back to the system.
void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

std::shared_ptr<Texture> TextureCache::get(std::string_view path) {
    if (auto texture = tryGet(path))
        return texture;
    reportMissing("picture", path);
    // One marker serves all missing pictures. It isn't stored under the path, so the next call
    // looks for the file again.
    if (!marker_)
        marker_ = std::make_shared<Texture>(markerImage());
    return marker_;
}

std::shared_ptr<Texture> TextureCache::tryGet(std::string_view path) {
    const std::string name = Files::fun_Instance().canonicalName(path);
    if (const auto found = textures_.find(name); found != textures_.end())
        return found->second;
    const auto image = loadImage(name);
    return image ? store(name, *image) : nullptr;
}

// The texture's name is the key as it stands. If it leads to no picture, the texture itself comes
// back, in colour.
std::shared_ptr<Texture> TextureCache::greyOf(const std::shared_ptr<Texture>& texture) {
    if (const auto found = greyTextures_.find(texture->name()); found != greyTextures_.end())
        return found->second;
    const std::string& name = texture->name();
    const auto image = loadGrey(name);
    if (!image)
        return texture;
    // The source has to make the grey again, or a released texture would return in colour.
    return greyTextures_[name] = std::make_shared<Texture>(*image, name, [name] { return loadGrey(name); });
}

void TextureCache::loadAsync(const Owner& owner, std::string_view path, std::function<void(bool)> done) {
    const std::string name = Files::fun_Instance().canonicalName(path);
    // A picture that is already here needs no decoding, but takes the same way, so that `done` is
    // called from the callback in either case.
    const auto file = textures_.contains(name) ? std::nullopt : Files::fun_Instance().find(name);
    // Shared by both steps: the first fills it, the second reads it.
    const auto image = std::make_shared<std::optional<Image>>();
    const auto decode = [file, image] {
        if (file)
            *image = Image::load(*file);
    };
    Background::fun_Instance().start(owner, decode, [this, name, image, done = std::move(done)] {
        // A plain `get` may have loaded the picture meanwhile. Storing it again would put a second
        // texture in place of the one in use.
        if (*image && !textures_.contains(name))
            std::ignore = guarded([&] { store(name, **image); });
        // Also finds a picture that was there from the start, and reads it afresh if it has been
        // purged since.
        const bool loaded = tryGet(name) != nullptr;
        if (done)
            done(loaded);
    });
}

std::shared_ptr<Texture> TextureCache::store(const std::string& name, const Image& image) {
    // The source holds the name by value and not the texture, which would otherwise keep itself
    // alive.
    auto texture = std::make_shared<Texture>(image, name, [name] { return loadImage(name); });
    return textures_[name] = std::move(texture);
}

void TextureCache::forget(std::string_view path) {
    const std::string name = Files::fun_Instance().canonicalName(path);
    textures_.erase(name);
    greyTextures_.erase(name);
}

void TextureCache::purgeUnused() {
    // A count of 1 is the map's own share. The marker is in neither map, so it stays.
    for (Textures* textures : {&textures_, &greyTextures_})
        std::erase_if(*textures, [](const auto& entry) { return entry.second.use_count() == 1; });
    // A purge follows the freeing of a screen or a scene, whose many small blocks the allocator would keep for later,
    // scattered among those in use.
    returnFreePages();
}

void TextureCache::releaseHidden(const std::function<bool(const Texture&)>& shown) {
    for (Textures* textures : {&textures_, &greyTextures_}) {
        // Entries stay in the maps, so those who hold a texture keep the same one. One that was
        // updated has no source any more, and keeps its pixels.
        for (const auto& [name, texture] : *textures) {
            if (!shown(*texture))
                texture->release();
        }
    }
    returnFreePages();
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const Textures* textures : {&textures_, &greyTextures_}) {
        // A released texture adds 0.
        for (const auto& [name, texture] : *textures)
            total += texture->bytes();
    }
    return total;
}

std::string TextureCache::describe() const {
    std::string text;
    // The count shown leaves out the map's own share.
    for (const auto& [name, texture] : textures_)
        text += fmt::format("{} {} x {}, {} users\n", name, texture->size().width, texture->size().height,
                            texture.use_count() - 1);
    return text + fmt::format("{} textures, {} KiB", textures_.size() + greyTextures_.size(), bytes() / 1024);
}

} // namespace qm
