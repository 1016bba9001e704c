/*
 * Opens an SDL renderer, either on a surface in memory or on a resizable window, and converts
 * between window units, real pixels and world coordinates. Both constructors fill one Backend,
 * whose destructor releases whatever was opened, even when a constructor throws halfway. The
 * design size is worked out from the opening size, and sizes and positions are then derived anew
 * from the renderer's current output at each call, so a resized window needs no notification here.
 */
#include "platform/engine/draw/Display.h"

#include "platform/engine/Node.h"

#include <SDL.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace qm {
namespace {

template <class T>
T* required(T* made, const char* what) {
    if (!made)
        throw std::runtime_error(std::string("cannot open ") + what + ": " + SDL_GetError());
    return made;
}

/// Without a display SDL falls back to drawing off screen, where nobody would see the game, unless that was asked for.
bool showsNothing(const char* current) {
    // SDL names no driver until video is initialised, and a string_view can't be built from null.
    const std::string_view driver = current ? current : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

/// Whether the window's back buffer still holds what was drawn once it is shown, as where the driver copies it to the
/// screen rather than swapping buffers: a few frames of different shades of black, each read back once it is shown,
/// tell. Any other buffer than the last one shown holds another shade, or nothing.
bool keepsBackBuffer(SDL_Renderer* renderer) {
    constexpr Uint8 kShades = 3;
    // Shades start at 1, so a buffer that is merely black never matches.
    for (Uint8 shade = 1; shade <= kShades; ++shade) {
        SDL_SetRenderDrawColor(renderer, 0, 0, shade, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const SDL_Rect corner{0, 0, 1, 1};
        std::array<Uint8, 4> pixel{};
        // A failed read counts as not kept, the cautious answer: the canvas then keeps the picture
        // itself.
        if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), 4) != 0 ||
            pixel != std::array<Uint8, 4>{0, 0, shade, 255})
            return false;
    }
    return true;
}

// Keeps the window's proportions and never goes below kDesignSize on either side. Were that 16 by
// 9, a 20 by 9 window would give 20 by 9, and a 4 by 3 window 16 by 12.
Size designSizeOf(double width, double height) {
    if (width * kDesignSize.height >= height * kDesignSize.width)
        return {width * kDesignSize.height / height, kDesignSize.height};
    return {kDesignSize.width, height * kDesignSize.width / width};
}

} // namespace

struct Display::Backend {
    bool video = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The off-screen constructor leaves this and `software` as they are; the window's constructor
    // works out both.
    bool keepsPicture = true;
    bool software = true;

    // The renderer goes first because it draws on the window or surface. SDL counts the starts of
    // a subsystem, so only a successful one is matched with a quit.
    ~Backend() {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_FreeSurface(surface);
        if (video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Display::Display(int width, int height)
    : backend_(std::make_unique<Backend>()), designSize_(designSizeOf(width, height)) {
    backend_->surface =
        required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "a canvas");
    backend_->renderer = required(SDL_CreateSoftwareRenderer(backend_->surface), "a renderer");
}

Display::Display(int width, int height, const std::string& title)
    : backend_(std::make_unique<Backend>()), designSize_(designSizeOf(width, height)) {
    backend_->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!backend_->video)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The driver is known only once video is initialised, so this can't be checked earlier.
    if (showsNothing(SDL_GetCurrentVideoDriver()))
        throw std::runtime_error("cannot open a window: no display found (DISPLAY or WAYLAND_DISPLAY names one)");
    backend_->window = required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                                 height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                                "a window");
    backend_->renderer = required(SDL_CreateRenderer(backend_->window, -1, SDL_RENDERER_PRESENTVSYNC), "a renderer");
    // The software renderer's window keeps its picture; a graphics card's may, or its buffers are swapped.
    SDL_RendererInfo info{};
    backend_->software =
        SDL_GetRendererInfo(backend_->renderer, &info) == 0 && std::string_view(info.name) == "software";
    // The software renderer skips the test, and so its black frames.
    backend_->keepsPicture = backend_->software || keepsBackBuffer(backend_->renderer);
}

Display::~Display() = default;

SDL_Window* Display::window() const {
    return backend_->window;
}

void Display::setIcon(const Image& icon) {
    if (!window())
        return;
    // The surface borrows the icon's pixels without copying them, and SDL asks for a mutable
    // pointer, hence the cast.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(icon.pixels.data()), icon.width,
                                                             icon.height, 32, icon.pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!pixels)
        throw std::runtime_error(std::string("cannot show the icon: ") + SDL_GetError());
    // The window keeps a copy of its own.
    SDL_SetWindowIcon(window(), pixels);
    SDL_FreeSurface(pixels);
}

SDL_Renderer* Display::renderer() const {
    return backend_->renderer;
}

Size Display::pixelSize() const {
    // Sizes stay at least 1 by 1, even if the query fails, so that scales derived from them are
    // never zero.
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return Size(std::max(width, 1), std::max(height, 1));
}

// The largest centred area with the design's proportions. A 1600 by 900 design on 1600 by 1200
// pixels has scale 1 and starts at (0, 150). Only the origin is rounded; the size may be
// fractional.
Rect Display::pictureArea() const {
    const Size pixels = pixelSize();
    const Size picture = designSize_ * std::min(pixels.width / designSize_.width, pixels.height / designSize_.height);
    const Vec2 margin = pixels.center() - picture.center();
    return {{std::round(margin.x), std::round(margin.y)}, picture};
}

double Display::pixelsPerWindowUnit() const {
    int width = 0;
    if (window())
        SDL_GetWindowSize(window(), &width, nullptr);
    // On a high-density screen, a window 800 units wide may have 1600 pixels, which gives 2.
    // Without a window, units are pixels.
    return width > 0 ? pixelSize().width / width : 1;
}

// World y grows upwards and window y downwards, so the picture's top edge maps to the design
// height. toWindow() undoes these steps in reverse; change both together.
Vec2 Display::toWorld(Vec2 windowPoint) const {
    const Vec2 fromTopLeft = (windowPoint * pixelsPerWindowUnit() - pictureArea().origin()) / pixelScale();
    return {fromTopLeft.x, designSize_.height - fromTopLeft.y};
}

Vec2 Display::toWindow(Vec2 worldPoint) const {
    const Vec2 fromTopLeft(worldPoint.x, designSize_.height - worldPoint.y);
    return (fromTopLeft * pixelScale() + pictureArea().origin()) / pixelsPerWindowUnit();
}

bool Display::keepsPicture() const {
    return backend_->keepsPicture;
}

bool Display::shiftsCutStretches() const {
    return backend_->software;
}

void Display::present() {
    SDL_RenderPresent(renderer());
}

// Reads what the renderer holds now, so where keepsPicture() is false, call it before present().
Image Display::capture() const {
    const Size pixels = pixelSize();
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch()) != 0)
        throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
    return image;
}

} // namespace qm
