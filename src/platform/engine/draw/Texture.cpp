#include "platform/engine/draw/Texture.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Display.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace qm {
namespace {

std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Texture::Texture(const Image& image, std::string name)
    : name_(std::move(name)),
      size_(image.width, image.height),
      revision_(nextRevision()),
      native_(SDL_CreateTexture(Engine::fun_Instance().display().renderer(), SDL_PIXELFORMAT_ARGB8888,
                                SDL_TEXTUREACCESS_STREAMING, image.width, image.height),
              SDL_DestroyTexture) {
    if (!native_)
        throw std::runtime_error("cannot make the texture " + name_ + ": " + SDL_GetError());
    SDL_SetTextureScaleMode(native(), SDL_ScaleModeLinear);
    update(0, 0, image);
}

void Texture::update(int x, int y, const Image& image) {
    if (image.pixels.empty())
        return;
    if (x < 0 || y < 0 || x + image.width > size_.width || y + image.height > size_.height)
        throw std::out_of_range("the pixels lie outside the texture");
    revision_ = nextRevision();
    opaque_ = opaque_ && std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    // Every renderer takes this layout as it is, and the software one blends it fastest.
    std::vector<Uint32> converted(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch(),
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), image.pitch());
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(native(), &area, converted.data(), image.pitch());
}

} // namespace qm
