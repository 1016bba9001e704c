#pragma once

#include "platform/core/Geometry.h"
#include "platform/engine/draw/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Texture;

namespace qm {

/// A picture on the run's display. Those who draw it share it; one pixel is one design point.
class Texture {
public:
    /// Gives the pixels again, as they were made: from the texture's file, say.
    using Source = std::function<std::optional<Image>()>;

    /// `name` is the file that it came from, if any. Throws when the display can't hold it.
    explicit Texture(const Image& image, std::string name = {});
    /// With a source, the texture can give its pixels back while nothing shows it (see `release`).
    Texture(const Image& image, std::string name, Source source);
    /// Pixels that the display draws: `draw` is called once, with this texture, clear, as the display's target. The
    /// texture keeps what it drew. `opaque` says whether that covers every pixel fully.
    Texture(Size size, std::string name, bool opaque, const std::function<void()>& draw);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    /// What its pixels take while it holds them.
    std::size_t bytes() const {
        return native_ ? static_cast<std::size_t>(size_.width * size_.height) * sizeof(Color) : 0;
    }
    /// Frees the pixels of a texture that has a source, and has not been written to since: they are made again when it
    /// is next drawn, the same as they were. False when it keeps them.
    bool release();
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

    /// Takes the pixels back from the source if they were released.
    void restore() const;
    SDL_Texture* native() const {
        restore();
        return native_.get();
    }

private:
    using Native = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    /// Throws when the display can't hold it.
    static Native make(Size size, const std::string& name);
    /// Takes the pixels in: what they show, and into the display's texture.
    void paint(int x, int y, const Image& image);
    void write(int x, int y, const Image& image) const;
    void markClearCells(int x, int y, const Image& image);

    std::string name_;
    Size size_;
    bool opaque_ = true;
    std::uint64_t revision_ = 0;
    int columns_;
    std::vector<bool> clear_;
    int clearCells_ = 0;
    Source source_;
    /// Null while released.
    mutable Native native_;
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
