/*
 * Filters pictures by their premultiplied 32-bit pixels, in which no colour channel may exceed
 * alpha. Blurring and widening return a new canvas, while greying and brightening change the one
 * they get. Apart from widening, which stamps masks, the filters split a pixel with unpack, reckon
 * in whole numbers and go back through pack, which restores the limit.
 */
#include "tools/assets/art/Filters.h"

#include <array>
#include <cmath>

namespace qm::assets {
namespace {

/// Blue, green, red and alpha.
using Channels = std::array<int, 4>;

Channels unpack(std::uint32_t pixel) {
    const auto byte = [&](int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    return {byte(0), byte(8), byte(16), byte(24)};
}

// Caps each colour at alpha: at alpha 128, a red of 100 brightened to 200 is stored as 128.
std::uint32_t pack(const Channels& channels) {
    std::uint32_t pixel = 0;
    for (std::size_t i = 0; i < channels.size(); ++i)
        pixel |= static_cast<std::uint32_t>(std::min(channels[i], channels[3])) << (8 * i);
    return pixel;
}

/// Where the pixel at column x of row y lies in a picture `width` pixels wide.
std::size_t indexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// Averages each row over a window and writes it as a column, so that two calls blur both ways.
void blurRows(std::span<const std::uint32_t> from, std::span<std::uint32_t> to, int width, int height, int reach) {
    const int window = 2 * reach + 1;
    for (int y = 0; y < height; ++y) {
        Channels sum{};
        const auto add = [&](int x, int sign) {
            const Channels pixel = unpack(from[indexOf(std::clamp(x, 0, width - 1), y, width)]);
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] += sign * pixel[i];
        };
        // Fills the window for column 0 except its last pixel, which the loop below adds. Each
        // step then adds one pixel and drops one, so the cost does not grow with reach. Past the
        // edges the outermost pixel repeats.
        for (int x = -reach; x < reach; ++x)
            add(x, 1);
        for (int x = 0; x < width; ++x) {
            add(x + reach, 1);
            to[indexOf(y, x, height)] = pack({sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window});
            add(x - reach, -1);
        }
    }
}

} // namespace

Canvas blurred(const Canvas& source, double radius) {
    const Box box = source.box();
    Canvas result(box.at(1, 1));
    result.image(source, box);
    const int width = static_cast<int>(box.w);
    const int height = static_cast<int>(box.h);
    // A radius of 4 gives a reach of 2, and two passes spread the picture 4 pixels each way. A
    // tiny radius still blurs by 1.
    const int reach = std::max(1, static_cast<int>(std::lround(radius / 2)));
    std::vector<std::uint32_t> turned(result.pixels().size());
    for (int pass = 0; pass < 2; ++pass) {
        blurRows(result.pixels(), turned, width, height, reach);
        blurRows(turned, result.pixels(), height, width, reach);
    }
    return result;
}

Canvas widened(const Canvas& source, double radius) {
    constexpr int kStamps = 12;
    Canvas result(source.box().at(1, 1));
    for (int i = 0; i < kStamps; ++i)
        result.mask(source, polar(kTurn * i / kStamps, radius), kBlack);
    return result;
}

void makeGrey(Canvas& canvas) {
    for (std::uint32_t& pixel : canvas.pixels()) {
        const auto [blue, green, red, alpha] = unpack(pixel);
        // The weights add up to 92, 8 of them on alpha, which softens contrast: opaque black
        // becomes 20 and opaque white 234. Clear pixels stay clear.
        const int grey = (25 * red + 50 * green + 9 * blue + 8 * alpha) / 100;
        pixel = pack({grey, grey, grey, alpha});
    }
}

void brighten(Canvas& canvas, double factor) {
    const auto scaled = [&](int channel) { return static_cast<int>(channel * std::max(0.0, factor)); };
    for (std::uint32_t& pixel : canvas.pixels()) {
        const auto [blue, green, red, alpha] = unpack(pixel);
        pixel = pack({scaled(blue), scaled(green), scaled(red), alpha});
    }
}

} // namespace qm::assets
