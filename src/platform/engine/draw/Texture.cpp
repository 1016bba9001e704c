/*
 * Keeps a picture in a texture of the display's renderer, along with what drawing can learn from
 * its pixels: whether they are opaque, and which cells are wholly clear. Pixels from main memory
 * go through `paint`, which updates these facts and then writes. Restoring writes alone, as the
 * facts outlive released pixels. A source lets the pixels be dropped and fetched again at the next
 * use, until an update cuts that tie for good. A texture that the display draws has no source, and
 * its cells start out as not clear.
 */
#include "platform/engine/draw/Texture.h"

#include "platform/engine/Engine.h"
#include "platform/engine/draw/Display.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace qm {
namespace {

// One counter serves all textures, so that no two get the same number.
std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

// Rounds up, so that a cell cut short at the edge counts: 70 pixels give (70 + 31) / 32 = 3 cells,
// 64 give 2.
int cellsAcross(int pixels) {
    return (pixels + Texture::kCell - 1) / Texture::kCell;
}

} // namespace

Texture::Texture(const Image& image, std::string name) : Texture(image, std::move(name), {}) {}

Texture::Texture(const Image& image, std::string name, Source source)
    : name_(std::move(name)),
      size_(image.width, image.height),
      revision_(nextRevision()),
      columns_(cellsAcross(image.width)),
      clear_(static_cast<std::size_t>(columns_) * cellsAcross(image.height), false),
      source_(std::move(source)),
      native_(make(size_, name_)) {
    // Needs the native texture and the cell grid, so it comes last. The image covers each cell
    // whole, so their starting value of false holds none back.
    paint(0, 0, image);
}

Texture::Texture(Size size, std::string name, bool opaque, const std::function<void()>& draw)
    : name_(std::move(name)),
      size_(size),
      opaque_(opaque),
      revision_(nextRevision()),
      columns_(cellsAcross(static_cast<int>(size.width))),
      clear_(static_cast<std::size_t>(columns_) * cellsAcross(static_cast<int>(size.height)), false),
      native_(nullptr, SDL_DestroyTexture) {
    SDL_Renderer* renderer = Engine::fun_Instance().display().renderer();
    native_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(size.width), static_cast<int>(size.height)));
    // Another texture may be the target already, so it is remembered and put back after `draw`.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (!native_ || SDL_SetRenderTarget(renderer, native_.get()) != 0)
        throw std::runtime_error("cannot make the texture " + name_ + ": " + SDL_GetError());
    // The pixels of a new texture are undefined, and `draw` may leave some of them untouched.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer);
    draw();
    SDL_SetRenderTarget(renderer, target);
}

Texture::Native Texture::make(Size size, const std::string& name) {
    // SDL locks streaming textures only, and `write` needs the lock.
    Native native(SDL_CreateTexture(Engine::fun_Instance().display().renderer(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, static_cast<int>(size.width),
                                    static_cast<int>(size.height)),
                  SDL_DestroyTexture);
    if (!native)
        throw std::runtime_error("cannot make the texture " + name + ": " + SDL_GetError());
    SDL_SetTextureScaleMode(native.get(), SDL_ScaleModeLinear);
    return native;
}

bool Texture::release() {
    if (!source_)
        return false;
    // Size, revision, opacity and cells stay, so they can still be asked for without bringing the
    // pixels back.
    native_.reset();
    return true;
}

void Texture::restore() const {
    if (native_)
        return;
    // The pixels are dropped only when there is a source, so it can be called here.
    native_ = make(size_, name_);
    // The source gave these pixels once; should it fail now, the picture stays clear rather than wrong.
    const std::optional<Image> image = source_();
    // A file replaced by a picture of another size would not fit the texture or its cells.
    if (image && image->width == size_.width && image->height == size_.height)
        write(0, 0, *image);
    else
        write(0, 0, Image(static_cast<int>(size_.width), static_cast<int>(size_.height)));
}

void Texture::update(int x, int y, const Image& image) {
    if (image.pixels.empty())
        return;
    if (x < 0 || y < 0 || x + image.width > size_.width || y + image.height > size_.height)
        throw std::out_of_range("the pixels lie outside the texture");
    // The new pixels may cover just a part: the rest must be back before the source is let go.
    restore();
    // The source no longer gives what it shows.
    source_ = nullptr;
    revision_ = nextRevision();
    paint(x, y, image);
}

void Texture::paint(int x, int y, const Image& image) {
    if (image.pixels.empty())
        return;
    // Once a translucent pixel has gone in, the flag stays false whatever is painted over it, and
    // the scan is skipped.
    opaque_ = opaque_ && std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    markClearCells(x, y, image);
    write(x, y, image);
}

void Texture::write(int x, int y, const Image& image) const {
    // Every renderer takes this layout as it is, and the software one blends it fastest. The pixels are converted
    // straight into the texture's, so that a large picture is not held a third time while it loads.
    const SDL_Rect area{x, y, image.width, image.height};
    // SDL points to the top left of the locked area. The pitch is the texture's, and may be longer
    // than a row of the image.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(native_.get(), &area, &pixels, &pitch) != 0)
        throw std::runtime_error("cannot write the texture " + name_ + ": " + SDL_GetError());
    // A lock doesn't promise the old pixels, so the whole area has to be filled.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch(),
                      SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    SDL_UnlockTexture(native_.get());
}

void Texture::markClearCells(int x, int y, const Image& image) {
    // A cell that the pixels cover only in part keeps whatever else it shows: it is clear only if it was and stays so.
    for (int row = y / kCell; row * kCell < y + image.height; ++row) {
        // Goes through each cell that the rectangle touches: 40 pixels from x = 30 end at 70, and
        // so touch columns 0, 1 and 2. The division needs x and y not to be negative.
        for (int column = x / kCell; column * kCell < x + image.width; ++column) {
            const int left = std::max(column * kCell, x);
            const int right = std::min((column + 1) * kCell, x + image.width);
            const int top = std::max(row * kCell, y);
            const int bottom = std::min((row + 1) * kCell, y + image.height);
            bool clear = true;
            for (int line = top; clear && line < bottom; ++line) {
                // The cell's bounds are in the texture's pixels, the image's rows start at (x, y):
                // hence the subtractions.
                const Color* pixel =
                    image.pixels.data() + static_cast<std::size_t>(line - y) * image.width + (left - x);
                clear = std::all_of(pixel, pixel + (right - left), [](Color each) { return each.a == 0; });
            }
            // An edge cell is whole although cut short: in a texture 70 wide, the last column ends
            // at 70 and not at 96.
            const bool whole = left == column * kCell && top == row * kCell &&
                               (right == (column + 1) * kCell || right == size_.width) &&
                               (bottom == (row + 1) * kCell || bottom == size_.height);
            // For a vector of bools this is a reference to the bit, so assigning to it changes
            // `clear_`. The old value has to be copied first.
            auto cell = clear_[static_cast<std::size_t>(row) * columns_ + column];
            const bool was = cell;
            cell = clear && (whole || was);
            // Adds 1, 0 or -1, which keeps the count equal to the number of set bits.
            clearCells_ += static_cast<int>(cell) - static_cast<int>(was);
        }
    }
}

} // namespace qm
