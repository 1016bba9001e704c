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

int cellsAcross(int pixels) {
    return (pixels + Texture::kCell - 1) / Texture::kCell;
}

} // namespace

Texture::Texture(const Image& image, std::string name)
    : name_(std::move(name)),
      size_(image.width, image.height),
      revision_(nextRevision()),
      columns_(cellsAcross(image.width)),
      clear_(static_cast<std::size_t>(columns_) * cellsAcross(image.height), false),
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
    markClearCells(x, y, image);
    // Every renderer takes this layout as it is, and the software one blends it fastest.
    std::vector<Uint32> converted(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch(),
                      SDL_PIXELFORMAT_ARGB8888, converted.data(), image.pitch());
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(native(), &area, converted.data(), image.pitch());
}

void Texture::markClearCells(int x, int y, const Image& image) {
    // A cell that the pixels cover only in part keeps whatever else it shows: it is clear only if it was and stays so.
    for (int row = y / kCell; row * kCell < y + image.height; ++row) {
        for (int column = x / kCell; column * kCell < x + image.width; ++column) {
            const int left = std::max(column * kCell, x);
            const int right = std::min((column + 1) * kCell, x + image.width);
            const int top = std::max(row * kCell, y);
            const int bottom = std::min((row + 1) * kCell, y + image.height);
            bool clear = true;
            for (int line = top; clear && line < bottom; ++line) {
                const Color* pixel =
                    image.pixels.data() + static_cast<std::size_t>(line - y) * image.width + (left - x);
                clear = std::all_of(pixel, pixel + (right - left), [](Color each) { return each.a == 0; });
            }
            const bool whole = left == column * kCell && top == row * kCell &&
                               (right == (column + 1) * kCell || right == size_.width) &&
                               (bottom == (row + 1) * kCell || bottom == size_.height);
            auto cell = clear_[static_cast<std::size_t>(row) * columns_ + column];
            const bool was = cell;
            cell = clear && (whole || was);
            clearCells_ += static_cast<int>(cell) - static_cast<int>(was);
        }
    }
}

} // namespace qm
