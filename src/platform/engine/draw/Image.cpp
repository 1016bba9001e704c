/*
 * Turns PNG and JPEG bytes into pixels in main memory, and writes such pixels out as PNG. Loading
 * a file hands its bytes to the same decoder, so they pass the same checks on format and size. SDL
 * reaches the pixels through surfaces laid over the image's own vector, without a copy of them. A
 * picture that can't be decoded comes back as nothing, while a failed save throws.
 */
#include "platform/engine/draw/Image.h"

#include "platform/core/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace qm {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngMark = "\x89PNG";
constexpr std::string_view kJpegMark = "\xFF\xD8\xFF";

// The surface borrows the pixels: the image must outlive it, and its vector must not be resized
// meanwhile. Saving reads through it, decoding writes through it into an image that isn't const.
Surface viewOf(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height, 32,
                                               image.pitch(), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    // SDL_image would start its decoders on first use, which is not safe on two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // Pictures also come from servers: SDL_image's many other decoders stay out of their reach.
    if (!bytes.starts_with(kPngMark) && !bytes.starts_with(kJpegMark))
        return std::nullopt;
    // The last argument lets SDL_image close the memory stream, also on failure, so that the
    // surface alone is left to free.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded || decoded->w > kMaxSide || decoded->h > kMaxSide)
        return std::nullopt;
    Image image(decoded->w, decoded->h);
    // With blending on, the blit would multiply the colours by their alpha. Off, it copies them
    // straight and just converts the decoder's layout.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(image).get(), nullptr) != 0)
        return std::nullopt;
    return image;
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    return bytes ? decode(*bytes) : std::nullopt;
}

void Image::savePng(const std::filesystem::path& file) const {
    // A bare file name has no folder to make.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(viewOf(*this).get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace qm
