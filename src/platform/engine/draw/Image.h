#pragma once

#include "platform/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace qm {

/// Pixels in main memory, with straight alpha, row by row from the top left. Any thread may use one.
struct Image {
    /// No picture may be larger in either direction.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Nothing for bytes that are not a whole PNG or JPEG picture.
    static std::optional<Image> decode(std::string_view bytes);
    static std::optional<Image> load(const std::filesystem::path& file);
    /// Makes the folders above the file. Throws when it can't be written.
    void savePng(const std::filesystem::path& file) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int pitch() const { return width * static_cast<int>(sizeof(Color)); }
};

} // namespace qm
