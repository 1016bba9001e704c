/*
 * Lays pictures out in rows on one texture and records where each one landed. `pack` goes over the
 * pictures twice, because the texture can only be created once every place is chosen; both passes
 * keep the order of `add`, which ties a place to its picture.
 */
#include "tools/assets/make/Atlas.h"

#include "tools/assets/make/Xml.h"

#include <algorithm>
#include <cmath>

namespace qm::assets {
namespace {

/// Keeps a scaled frame from picking up its neighbour's pixels.
constexpr double kGap = 2;

} // namespace

void Atlas::add(Recipe description, Canvas picture) {
    pictures_.emplace_back(std::move(description), std::move(picture));
}

Atlas::Packed Atlas::pack() const {
    double area = 0;
    for (const auto& [description, picture] : pictures_)
        area += (picture.box().w + kGap) * (picture.box().h + kGap);
    // The root of the total area aims at a square. Four pictures of 30 by 30 take 32 by 32 each
    // with the gap, so the area is 4096 and the width 64.
    const double rowWidth = std::sqrt(area);

    std::vector<Point> places;
    Point next{kGap, kGap};
    Point extent = next;
    for (const auto& [description, picture] : pictures_) {
        // The test looks at where a picture starts, so one may reach past the width. Of those
        // four, the third would start at 66 and opens a row at y 34 instead; the texture ends up
        // 66 by 66.
        if (next.x > rowWidth)
            next = {kGap, extent.y};
        places.push_back(next);
        next.x += picture.box().w + kGap;
        extent = {std::max(extent.x, next.x), std::max(extent.y, next.y + picture.box().h + kGap)};
    }

    Canvas texture(extent);
    Recipe::List frames;
    for (const auto& [description, picture] : pictures_) {
        const Point place = places[frames.size()];
        const Box box{place.x, place.y, picture.box().w, picture.box().h};
        texture.image(picture, box);
        frames.push_back(description.with("x", box.x).with("y", box.y).with("w", box.w).with("h", box.h));
    }
    return {std::move(frames), texture.png()};
}

std::vector<std::string> Atlas::sheetFiles(const std::string& stem) const {
    const Packed packed = pack();
    return {toXml("sheet", Recipe().with("texture", stem + ".png").with("frames", packed.frames)), packed.png};
}

std::string stemOf(const std::string& path) {
    // Without a slash, `npos + 1` wraps to 0 and the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

} // namespace qm::assets
