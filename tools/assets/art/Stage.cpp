/*
 * Paints the props of a scenery onto the stage's canvas, in colours that follow its daylight.
 * Later props cover earlier ones, and `ridge` and `skyline` reach below the horizon, so the ground
 * has to be painted after them. `along` repeats a drawing across the width so that the two edges
 * match; the stars and clouds, skyline, water, pennants and lawn are built on it. Chance comes
 * from dice seeded with the stage's `seed`, directly or through `along`.
 */
#include "tools/assets/art/Stage.h"

#include <array>
#include <cmath>

namespace qm::assets {
namespace {

// Used without `lit`, so that lamps and lit panes are not dimmed along with their surroundings.
constexpr Rgba kLamplight = Rgba::hex(0xFFD982);

} // namespace

Rgba Stage::lit(const Rgba& color) const {
    return {color.r * light.ambient.r, color.g * light.ambient.g, color.b * light.ambient.b, color.a};
}

// The spacing is rounded so that whole slots fill the width, and two more are drawn beyond either
// edge with the dice of the slots they repeat. A width of 1000 and a spacing of 210 give 5 slots
// of 200; slot -1, at x = -100, has the dice of slot 4, at x = 900. Calls whose spacings have the
// same whole part get the same dice.
void Stage::along(double spacing, const std::function<void(double, Dice&)>& draw) const {
    const int slots = std::max(1, static_cast<int>(std::lround(width / spacing)));
    for (int slot = -2; slot < slots + 2; ++slot) {
        Dice dice(seed * 7919 + static_cast<int>(spacing) * 131 + (slot + 2 * slots) % slots);
        draw((slot + 0.5) * width / slots, dice);
    }
}

void Stage::sky() const {
    canvas.rect({0, 0, width, kHeight})
        .fill(Paint::down(above(), {{0, light.zenith}, {0.55, light.sky}, {0.95, light.haze}}));
    const bool night = light.lamps > 0.55;
    if (night) {
        along(9, [&](double x, Dice& dice) {
            const double height = dice.unit();
            // Stars grow fainter towards the horizon.
            canvas.circle({x, height * horizon * 0.8}, dice.between(0.5, 1.5)).fill(kWhite.faded(0.9 * (1 - height)));
        });
    }
    const Point sun{width * Dice(seed).between(0.3, 0.72), horizon * (1 - light.sunHeight)};
    const Rgba sunlight = night ? Rgba::hex(0xEAF0FF) : light.haze.lighter(0.8);
    // The sun stands between 0.3 and 0.72 of the width, so a glow of at most 0.28 of it stays
    // within the edges. It has to, because the sun is drawn once and not through `along`.
    canvas.glow(sun, std::min(280.0, width * 0.28), sunlight.faded(night ? 0.25 : 0.6));
    canvas.glow(sun, 75, sunlight.faded(0.8));
    canvas.circle(sun, night ? 26 : 34).fill(sunlight);
    along(210, [&](double x, Dice& dice) {
        const double span = dice.between(130, 280);
        const Box box = Box::around({x + dice.between(-60, 60), horizon * dice.between(0.1, 0.6)}, {span, span * 0.26});
        // The scope keeps the clip to this one cloud.
        canvas.scoped([&] {
            canvas.rect(box.inset(-2)).clip();
            canvas.grouped(dice.between(0.35, 0.85), [&] { paintCloud(canvas, box, light.cloud, dice); });
        });
    });
}

void Stage::ridge(double height, double roughness, const Rgba& color) const {
    Dice dice(seed + static_cast<int>(height));
    const double phase = dice.between(0, kTurn);
    // The outline starts with the two bottom corners, from right to left, so that the crest can
    // follow from left to right without crossing it.
    std::vector<Point> crest{{width + 4, kHeight}, {-4, kHeight}};
    for (double x = -4; x < width + 8; x += 4) {
        double rise = 0.6;
        double weight = 0.26;
        for (const double wavelength : {520.0, 230.0, 97.0, 41.0}) {
            // Rounding up gives a whole number of waves across the width, so the crest meets
            // itself at the edges: at a width of 1000, the wavelength of 520 becomes 2 waves of
            // 500.
            const double wave = std::sin(kTurn * x / width * std::ceil(width / wavelength) + phase * wavelength);
            // The arcsine turns the sine into a zigzag with sharp peaks, fully so from a roughness
            // of 0.625. Roughness also sets how much the shorter waves weigh; at 0 only the
            // longest is left.
            rise += weight * std::lerp(wave, std::asin(wave) * 0.8, std::min(1.0, roughness * 1.6));
            weight *= roughness;
        }
        crest.push_back({x, horizon - height * rise});
    }
    canvas.polygon(crest).fill(Paint::down({0, horizon - height, 0, height}, color, color.mixed(light.haze, 0.45)));
}

void Stage::skyline(double height, double distance) const {
    along(34 + 40 * (1 - distance), [&](double x, Dice& dice) {
        const Box tower = standing(x, dice.between(34, 70), height * dice.between(0.35, 1));
        const Rgba color = distant(0x4A6492, distance + dice.between(-0.05, 0.05));
        // The tower, its roof box and its mast gather in one path and are filled together. The
        // additions overlap what is below them by one unit, so no seam shows.
        canvas.rect({tower.x, tower.y, tower.w, kHeight});
        if (dice.chance(0.45))
            canvas.rect({tower.x + tower.w * 0.22, tower.y - 14, tower.w * 0.56, 15});
        if (dice.chance(0.3))
            canvas.rect({x - 1, tower.y - 42, 2, 43});
        canvas.fill(Paint::down(tower, color, color.mixed(light.haze, 0.3)));
        windows(tower.inset(5), {3.5, 5}, {4, 6}, dice, (1 - distance) * 0.9);
    });
}

void Stage::water(const Box& box) const {
    const Rgba deep = lit(0x1E7FB8);
    canvas.rect(box).fill(
        Paint::down(box, {{0, deep.mixed(light.haze, 0.6)}, {0.35, deep.mixed(light.sky, 0.35)}, {1, deep}}));
    along(5, [&](double x, Dice& dice) {
        // Squaring the depth crowds the glints towards the far edge, where they are also smaller:
        // a depth of 0.5 lies a quarter of the way down.
        const double depth = dice.unit();
        const Point size{dice.between(14, 44) * (0.5 + depth), 1 + depth * 1.6};
        canvas.ellipse(Box::around({x, box.y + 2 + box.h * depth * depth}, size))
            .fill(light.haze.lighter(0.6).faded(dice.between(0.12, 0.5)));
    });
}

void Stage::block(const Box& box, const Rgba& color, double radius) const {
    canvas.rounded(box, radius).fill(Paint::down(box, color.lighter(0.1), color.darker(0.16)));
    // The second coat brightens the left edge and darkens the right one. The jump between 0.86 and
    // 0.87 reads as a corner of the wall.
    canvas.rounded(box, radius)
        .fill(Paint::linear(box.at(0, 0), box.at(1, 0),
                            {{0, kWhite.faded(0.1)},
                             {0.12, kWhite.faded(0)},
                             {0.86, kBlack.faded(0)},
                             {0.87, kBlack.faded(0.14)},
                             {1, kBlack.faded(0.18)}}));
}

void Stage::windows(const Box& wall, Point pane, Point gap, Dice& dice, double opacity) const {
    const Point pitch = pane + gap;
    // The last column needs no gap after it, hence the gap added to the width. A wall of 40 with
    // panes and gaps of 4 takes 44 / 8 = 5 columns, 36 wide, with 2 left over on either side. A
    // wall narrower than one pane gets none. The vertical pitch must be above 0 for the rows to
    // end.
    const int columns = static_cast<int>((wall.w + gap.x) / pitch.x);
    const double left = wall.centre().x - (columns * pitch.x - gap.x) / 2;
    const Rgba glass = light.sky.mixed(lit(0x2C4668), 0.55);
    for (double y = wall.y; y + pane.y <= wall.bottom(); y += pitch.y) {
        for (int column = 0; column < columns; ++column) {
            const Box box{left + column * pitch.x, y, pane.x, pane.y};
            const bool on = dice.chance(light.lamps);
            // Either branch takes one draw, so a pane's being lit does not shift the dice for what
            // follows.
            const Rgba color = on ? kLamplight.darker(dice.between(0, 0.12)) : glass.lighter(dice.between(0, 0.2));
            if (on && pane.x > 8)
                canvas.glow(box.inset(-8), kLamplight.faded(0.35));
            canvas.rect(box).fill(color.faded(opacity));
        }
    }
}

// Three tiers of leaves are painted from dark to light, each smaller and further to the upper
// left, which makes the light seem to come from there. The crown's reach at its largest is 0.62 +
// 0.21 + 0.17 of the height, so the tree stays within it.
void Stage::tree(Point foot, double height, const Rgba& leaves, Dice& dice) const {
    const double trunk = height * 0.045;
    const Point crown = foot - Point{0, height * 0.62};
    canvas.polygon({foot - Point{trunk, 0}, crown, foot + Point{trunk, 0}}).fill(lit(0x5B3A24));
    for (const double tier : {0.0, 1.0, 2.0}) {
        for (int i = 0; i < 7; ++i) {
            const Point place = crown + polar(kTurn * (i + dice.unit()) / 7, height * (0.21 - 0.04 * tier));
            canvas.circle(place - Point{0.03, 0.045} * (height * tier),
                          height * dice.between(0.13, 0.17) * (1 - 0.2 * tier));
        }
        canvas.circle(crown, height * (0.2 - 0.06 * tier));
        canvas.fill(tier == 0 ? leaves.darker(0.25) : leaves.lighter(0.16 * (tier - 1)));
    }
}

// Tiers go from the bottom up, each covering the upper part of the one below. The last starts at
// 0.56 of the height and is 0.44 high, so its tip is exactly at the full height.
void Stage::pine(Point foot, double height, const Rgba& color) const {
    canvas.rect({foot.x - height * 0.03, foot.y - height * 0.2, height * 0.06, height * 0.2}).fill(lit(0x4A3020));
    for (const double tier : {0.0, 1.0, 2.0}) {
        const Point base = foot - Point{0, height * (0.12 + 0.22 * tier)};
        const Point half{height * (0.27 - 0.06 * tier), 0};
        const Point tip = base - Point{0, height * 0.44};
        canvas.polygon({base - half, tip, base + half}).fill(color.lighter(0.07 * tier));
        canvas.polygon({base, tip, base + half}).fill(color.darker(0.2));
    }
}

void Stage::streetLamp(double x) const {
    const Rgba iron = lit(0x2B2F3C);
    const Point lamp{x, horizon - 118};
    canvas.rect(standing(x, 4, 110)).rounded(standing(x, 10, 22), 2).fill(iron);
    // Only the glow follows the time of day; the glass has the same colour at every hour.
    canvas.glow(lamp, 62, kLamplight.faded(light.lamps * 1.2));
    canvas.polygon({lamp + Point{-9, -9}, lamp + Point{9, -9}, lamp + Point{5, 10}, lamp + Point{-5, 10}})
        .fillOutlined(kLamplight.lighter(0.6), iron, 1.4);
    canvas.polygon({lamp + Point{-13, -9}, lamp + Point{0, -19}, lamp + Point{13, -9}}).fill(iron);
}

void Stage::lantern(Point centre, double radius) const {
    const Box body = Box::around(centre, {2.2 * radius, 1.8 * radius});
    canvas.glow(centre, radius * 3.4, Rgba::hex(0xFF9A4A).faded(0.15 + light.lamps * 0.8));
    // Caps and cord are painted before the body, which hides all but 0.2 of the radius at the top
    // and what hangs out below.
    canvas.rect(Box::around(centre, {radius * 0.9, radius * 2.2}))
        .rect({centre.x - 1, centre.y, 2, radius * 2})
        .fill(named("gold"));
    canvas.ellipse(body).fill(
        Paint::radial(body, {{0, Rgba::hex(0xFFB060)}, {0.6, Rgba::hex(0xEE4A2C)}, {1, Rgba::hex(0xB81F18)}}));
    canvas.ellipse(body.part(0.25, 0, 0.5, 1)).stroke(named("crimson").faded(0.45), 0.8);
}

void Stage::pennants(double y, double span) const {
    constexpr int kFlags = 9;
    // This must round as `along` does, so that a string is as long as a slot and its ends meet
    // those of its neighbours. In the middle it sags by 110 / 4 = 27.5.
    const double length = width / std::max(1.0, std::round(width / span));
    along(span, [&](double x, Dice& dice) {
        const auto at = [&](double share) { return Point{x + (share - 0.5) * length, y + 110 * share * (1 - share)}; };
        canvas.curve({at(0), at(0.25), at(0.5), at(0.75), at(1)}).stroke(lit(0x4A3426), 1.2);
        for (int i = 0; i < kFlags; ++i) {
            const Rgba color = lit(dice.pick(std::array{0xE8483AU, 0xFFC93CU, 0x3F9BE8U, 0x5DC25AU, 0xFFF3DCU}));
            canvas.polygon({at((i + 0.15) / kFlags), at((i + 0.85) / kFlags), at((i + 0.5) / kFlags) + Point{0, 22}})
                .fill(color);
        }
    });
}

void Stage::floor(const Rgba& color, double slabWidth, int rows, const Rgba& other) const {
    const Box all = ground();
    const bool chequered = other.a > 0;
    canvas.rect(all).fill(color.darker(0.25));
    Dice dice(seed);
    // The power makes rows grow towards the viewer: with 4 rows, the edges lie at about 0, 0.13,
    // 0.35, 0.65 and 1 of the ground's height.
    const auto depthOf = [&](int row) { return all.y + all.h * std::pow(1.0 * row / rows, 1.5); };
    // An even number of slabs lets the chequered pattern join up at the edges. A width of 1000
    // with slabs of 120 gives 8 of them, each 125 wide.
    const int slabs = 2 * std::max(1, static_cast<int>(width / slabWidth / 2));
    const double pitch = width / slabs;
    for (int row = 0; row < rows; ++row) {
        const double top = depthOf(row);
        const double bottom = depthOf(row + 1) - 0.6 - 1.0 * row / rows;
        // On a chequered floor each row starts where the slant of the one above has led, so the
        // joints run on in straight lines. Otherwise each row is shifted by chance.
        const double offset = chequered ? -0.45 * (top - all.y) : -dice.unit() * pitch;
        const double lean = 0.45 * (bottom - top);
        const int firstTone = static_cast<int>(dice.between(0, 1000));
        // Rows shift to the left, so the extra slabs on the right fill what would be left bare.
        // Tones wrap round with the width, and the gaps between slabs show the dark coat below.
        for (int slab = -2; slab < slabs + 4; ++slab) {
            const double x = offset + slab * pitch;
            const double shade = Dice(firstTone + (slab + slabs) % slabs).between(0, 0.07);
            const Rgba tone = (chequered && (slab + row) % 2 ? other : color).darker(shade);
            canvas.polygon({{x, top}, {x + pitch - 1.6, top}, {x + pitch - 1.6 - lean, bottom}, {x - lean, bottom}})
                .fill(tone);
            canvas.line({{x, top + 0.6}, {x + pitch - 2, top + 0.6}}).stroke(kWhite.faded(0.14), 1);
        }
    }
    canvas.rect(all).fill(Paint::down(all, {{0, kBlack.faded(0.35)},
                                            {0.07, kBlack.faded(0.06)},
                                            {0.3, light.haze.faded(0.12)},
                                            {0.65, kBlack.faded(0)},
                                            {1, kBlack.faded(0.32)}}));
}

void Stage::lawn(const Rgba& color) const {
    const Box all = ground();
    canvas.rect(all).fill(
        Paint::down(all, {{0, color.darker(0.15)}, {0.1, color.lighter(0.2)}, {1, color.darker(0.25)}}));
    const Box path = all.part(0, 0.2, 1, 0.52);
    const Rgba earth = lit(0xE3C892);
    // Wide ellipses overlap into one band with a wavy edge and are filled together, so their
    // outlines do not show.
    along(70, [&](double x, Dice& dice) {
        canvas.ellipse(Box::around({x, path.centre().y + dice.between(-7, 7)}, {260, path.h}));
    });
    canvas.fill(Paint::down(path, earth, earth.darker(0.1)));
    along(7, [&](double x, Dice& dice) {
        const double depth = dice.between(0.04, 1);
        const Point place{x, all.y + all.h * depth};
        const double size = 3 + 9 * depth;
        // On the path and a little around it lie pebbles in place of grass.
        if (depth > 0.17 && depth < 0.78)
            return canvas.ellipse(Box::around(place, {size * dice.unit(), size * 0.3}))
                .fill(earth.darker(0.22).faded(0.6));
        for (const double lean : {-0.5, 0.0, 0.5})
            canvas.line({place, place + Point{lean * size, -size}}).stroke(color.darker(0.3), 1.4);
        if (dice.chance(0.25))
            canvas.circle(place - Point{0, size}, size * 0.3)
                .fill(lit(dice.pick(std::array{0xFFFFFFU, 0xFFD84AU, 0xFF9EC0U})));
    });
}

void paintCloud(Canvas& canvas, const Box& box, const Rgba& color, Dice& dice) {
    const int heaps = std::max(3, static_cast<int>(box.w / box.h * 1.8));
    canvas.rounded(box.part(0, 0.62, 1, 0.38), box.h);
    for (int i = 0; i < heaps; ++i) {
        // Heaps are largest in the middle and all rest on the bottom of the box, which keeps the
        // base flat. For the clouds of `sky`, 1 / 0.26 * 1.8 = 6.9 makes 6 heaps.
        const double across = (i + 1.0) / (heaps + 1);
        const double size =
            std::min(box.h, box.w / 2) * (0.35 + 0.65 * std::sin(across * kTurn / 2)) * dice.between(0.72, 1);
        canvas.ellipse(Box::around({box.at(across, 0).x, box.bottom() - size / 2}, {size * 1.3, size}));
    }
    canvas.fill(Paint::down(box, {{0, color.lighter(0.6)}, {0.6, color}, {1, color.mixed(Rgba::hex(0x8A8FC0), 0.3)}}));
}

} // namespace qm::assets
