#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/draw/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

namespace qm {

/// A picture on the run's display. Those who draw it share it; one pixel is one design point.
class Texture {
public:
    /// `name` is the file that it came from, if any. Throws when the display can't hold it.
    explicit Texture(const Image& image, std::string name = {});

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    std::size_t bytes() const { return static_cast<std::size_t>(size_.width * size_.height) * sizeof(Color); }
    /// Whether every pixel is fully opaque: such a picture hides what lies beneath it.
    bool isOpaque() const { return opaque_; }
    /// Changes with every change of the pixels, and no two textures share one: equal revisions show equal pixels.
    std::uint64_t revision() const { return revision_; }

    /// The texture is cut into square cells of so many pixels, the last ones in a row or column cut short.
    static constexpr int kCell = 32;
    /// Whether any cell is wholly transparent: drawing may then leave such cells out.
    bool hasClearCells() const { return clearCells_ > 0; }
    /// Whether the cell at that column and row, counted from the top left, is wholly transparent.
    bool isClearCell(int column, int row) const { return clear_[static_cast<std::size_t>(row) * columns_ + column]; }

    /// Replaces the pixels of a rectangle, whose top left is (x, y).
    void update(int x, int y, const Image& image);

    SDL_Texture* native() const { return native_.get(); }

private:
    void markClearCells(int x, int y, const Image& image);

    std::string name_;
    Size size_;
    bool opaque_ = true;
    std::uint64_t revision_ = 0;
    int columns_;
    std::vector<bool> clear_;
    int clearCells_ = 0;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> native_;
};

/// A rectangle of a texture, in pixels from its top left. It keeps the texture alive.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;

    /// All of a texture.
    static SpriteFrame of(std::shared_ptr<Texture> texture) {
        const Rect whole({}, texture->size());
        return {std::move(texture), whole};
    }
};

} // namespace qm
