#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/draw/Image.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace qm {

/// What the engine draws on: a window, or pixels in memory. It outlives the runs that use it.
///
/// Its size in design points is fixed by the shape that it starts with. The picture is scaled to the real pixels, and
/// keeps its proportions when the window is resized.
class Display {
public:
    /// Pixels in memory: needs no screen.
    Display(int width, int height);
    /// A resizable window, sharp on a high-density screen. Throws when none can be opened, or there is no screen to
    /// show it on.
    Display(int width, int height, const std::string& title);
    ~Display();

    /// Nothing for pixels in memory.
    SDL_Window* window() const;
    /// What the desktop shows for the window, in its task bar and switcher. Pixels in memory have none.
    void setIcon(const Image& icon);
    SDL_Renderer* renderer() const;

    Size designSize() const { return designSize_; }
    /// What is drawn on, in real pixels.
    Size pixelSize() const;
    /// Real pixels to the design point.
    double pixelScale() const { return pictureArea().height / designSize_.height; }
    /// Where the picture lies, in real pixels from the top left.
    Rect pictureArea() const;

    /// From the window's coordinates (those of mouse events, from the top left) to the world's, and back.
    Vec2 toWorld(Vec2 windowPoint) const;
    Vec2 toWindow(Vec2 worldPoint) const;

    /// Whether what was drawn stays as it is once it is shown, so that a frame may draw only where it differs.
    bool keepsPicture() const;
    /// Whether a stretched picture that the clip cuts shows its texels a little aside of where the whole one shows
    /// them, as the software renderer's do: it stretches a part of the texture rounded to whole texels.
    bool shiftsCutStretches() const;

    void present();
    /// What was drawn last, before `present`.
    Image capture() const;

private:
    struct Backend;

    double pixelsPerWindowUnit() const;

    std::unique_ptr<Backend> backend_;
    Size designSize_;
};

} // namespace qm
