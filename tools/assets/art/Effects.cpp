/*
 * Draws one moment of an animated effect on the canvas of a layer. Each effect reads its settings
 * from the layer, with defaults, and works out from `time`, which runs from 0 to 1, where its
 * parts are and how strongly they show. Nothing is kept between calls: scattered parts come from
 * dice that start anew from the layer's seed, so their number and order of throws must not depend
 * on the time. Many effects are built so that time 1 looks like time 0 and they can loop.
 */
#include "tools/assets/Dice.h"
#include "tools/assets/art/Shape.h"
#include "tools/assets/art/Styles.h"

#include <cmath>

namespace qm::assets {
namespace {

/// Effects are drawn in a square from -100 to 100, which is stretched over the layer's box.
constexpr double kReach = 100;

// The 200 units of the square cover the whole box: one of 400 by 100 scales by 2 and 0.5, so round
// shapes are stretched with it.
void inUnitSquare(const Layer& layer, const Canvas::Drawing& drawing) {
    layer.canvas.placed(layer.box.centre(), 0, Point{layer.box.w, layer.box.h} * (0.5 / kReach), drawing);
}

// Brings a shifted time back into 0 to 1: 1.25 gives 0.25. This lets parts run through the same
// life out of step.
double wrapped(double time) {
    return time - std::floor(time);
}

// Fast at first and slow at the end: at 0.5 it has already reached about 0.82. A time above 1
// would take a broken power of a negative number and give NaN.
double easeOut(double time) {
    return 1 - std::pow(1 - time, 2.5);
}

/// 0 at both ends, 1 in the middle.
double swell(double time) {
    return std::sin(time * kTurn / 2);
}

/// 1 at first, and 0 at the end.
double fadeOut(double time) {
    // It stays at 1 for the first half and then falls evenly, so 0.75 gives 0.5.
    return std::min(1.0, 2 * (1 - time));
}

// The length of one unit of the effect square in the box, for effects that draw in the box
// directly and would otherwise have lines that ignore its size.
double unitOf(const Layer& layer) {
    return layer.box.shorter() / (2 * kReach);
}

void glint(Canvas& canvas, Point place, double radius, const Rgba& color) {
    canvas.glow(place, radius, color.faded(0.8));
    canvas.star(place, radius, 4, 0.16).fill(color.lighter(0.85));
}

/// One of the small things that an effect throws about: the layer's `icon`, or a glint.
void drawMote(const Layer& layer, Point place, double radius, double opacity, double angle = 0) {
    const Rgba color = layer.color("yellow");
    const Recipe icon = layer["icon"];
    const double size = radius * layer["moteSize"].number(1);
    if (!icon.present())
        return glint(layer.canvas, place, size, color.faded(opacity));
    // An icon can consist of several overlapping parts, so it is faded as a whole. A glint takes
    // the opacity in its colour and has no use for the angle.
    layer.canvas.grouped(opacity, [&] {
        layer.canvas.placed(place, angle, {1, 1}, [&] {
            drawSymbol(layer.canvas, icon, Box::around({}, {2 * size, 2 * size}), color);
        });
    });
}

/// Strokes a line as light: wide and faint, then narrower and whiter.
void strokeLight(Canvas& canvas, const Canvas::Drawing& trace, const Rgba& color, double width) {
    struct Pass {
        double width;
        double opacity;
        double whiteness;
    };
    // The faint wide strokes go first, so that the bright core ends up on top: a width of 5 is
    // stroked as 20, 15, 10, 6 and 2.75. Stroking uses up the path, so it has to be traced again
    // for each pass.
    for (const Pass pass :
         {Pass{4, 0.1, 0}, Pass{3, 0.14, 0}, Pass{2, 0.25, 0}, Pass{1.2, 0.8, 0.1}, Pass{0.55, 1, 0.9}}) {
        trace();
        canvas.stroke(color.lighter(pass.whiteness).faded(pass.opacity), width * pass.width);
    }
}

/// A thin diamond of light between two points.
void streak(Canvas& canvas, Point from, Point to, double width, const Paint& paint) {
    // At a right angle to the streak. It is added on both sides, so `width` is half the thickness
    // at the widest place, which lies at 70 percent of the way.
    const Point side = polar(std::atan2(to.y - from.y, to.x - from.x) + kTurn / 4, width);
    const Point widest = from + (to - from) * 0.7;
    canvas.polygon({from, widest + side, to, widest - side}).fill(paint);
}

} // namespace

void drawGlow(const Layer& layer) {
    const Rgba color = layer.color("yellow");
    // Goes from 0.5 up to 1 and back, so the glow never vanishes and joins up when repeated. Its
    // size goes from 0.85 to the full box along with it.
    const double pulse = 0.5 + 0.5 * swell(layer.time);
    const Box box = Box::around(layer.box.centre(), Point{layer.box.w, layer.box.h} * (0.7 + 0.3 * pulse));
    layer.canvas.glow(box, color.faded(pulse));
    // A dark colour gets no bright core, which would drown it.
    if (color.luminance() > 0.2)
        layer.canvas.glow(box.part(0.27, 0.27, 0.46, 0.46), color.lighter(0.9).faded(pulse * 0.9));
}

void drawHalo(const Layer& layer) {
    // One 24th of the shorter side within 2 to 5, so 96 gives 4. The widest stroke of the light is
    // four times this, half of it outside the path, so the inset of twice the width keeps it in
    // the box.
    const double width = layer["lineWidth"].number(std::clamp(layer.box.shorter() / 24, 2.0, 5.0));
    const Shape shape(layer["shape"], "rounded", layer["radius"].number(12));
    const Rgba color = layer.color("yellow").faded(0.45 + 0.55 * swell(layer.time));
    strokeLight(
        layer.canvas, [&] { shape.trace(layer.canvas, layer.box.inset(2 * width)); }, color, width);
}

void drawRays(const Layer& layer) {
    const Rgba color = layer.color("yellow");
    const int count = layer["count"].integer(12);
    const Box all = Box::around({}, {2 * kReach, 2 * kReach});
    inUnitSquare(layer, [&] {
        for (int i = 0; i < 2 * count; ++i) {
            // Broad and thin rays alternate. With a count of 12, neighbours are 15 degrees apart,
            // and a broad ray is 12 degrees wide. From time 0 to 1 they turn by 30 degrees, from
            // one broad ray to the next, so the end matches the start.
            const double angle = kTurn * (i / 2.0 + layer.time) / count;
            const double half = kTurn / count * (i % 2 ? 0.07 : 0.2);
            layer.canvas.polygon({{}, polar(angle - half, kReach), polar(angle + half, kReach)});
        }
        // All rays form one path that is filled once, so they don't add up where they meet in the
        // middle.
        layer.canvas.fill(
            Paint::radial(all, {{0, color.lighter(0.8)}, {0.4, color.faded(0.65)}, {0.98, color.faded(0)}}));
        layer.canvas.glow({}, 70, color.lighter(0.5).faded(0.85));
    });
}

void drawRing(const Layer& layer) {
    const Rgba color = layer.color("yellow");
    const int count = layer["count"].integer(1);
    inUnitSquare(layer, [&] {
        for (int i = 0; i < count; ++i) {
            // The rings share out the time evenly: with two, one is half a life ahead. Each has
            // faded to nothing when its age jumps back to 0.
            const double age = wrapped(layer.time + 1.0 * i / count);
            const double radius = 15 + 75 * easeOut(age);
            const Rgba now = color.faded(fadeOut(age));
            const Box box = Box::around({}, {2 * radius, 2 * radius});
            layer.canvas.ellipse(box).fill(Paint::radial(box, {{0.5, now.faded(0)}, {1, now.faded(0.45)}}));
            strokeLight(
                layer.canvas, [&] { layer.canvas.ellipse(box); }, now, 3 + 6 * (1 - age));
        }
    });
}

void drawBurst(const Layer& layer) {
    Canvas& canvas = layer.canvas;
    const Rgba color = layer.color("yellow");
    const double time = layer.time;
    const double flown = easeOut(time);
    const int count = layer["count"].integer(10);
    Dice dice(layer.seed());
    inUnitSquare(layer, [&] {
        canvas.glow({}, 45 + 50 * flown, color.faded(1 - time));
        for (int i = 0; i < 14; ++i) {
            // Each streak has a sector of its own and strays by up to 0.7 of it, which looks
            // random but leaves no large gaps.
            const double angle = kTurn * (i + dice.unit() * 0.7) / 14;
            const double length = dice.between(65, 98);
            // The tip runs ahead and the tail catches up: the streak spans 0 to 0.35 of its length
            // at the start and 0.8 to 1 at the end.
            streak(canvas, polar(angle, length * time * 0.8), polar(angle, length * (0.35 + 0.65 * flown)),
                   dice.between(2, 6) * (1.1 - time), color.lighter(dice.unit() * 0.7).faded(fadeOut(time)));
        }
        // Reaches 0 at a time of about 0.59. The factors below push it past 1 and cut it there, so
        // the stars stay at full strength for a while before they fade.
        const double flash = std::max(0.0, 1 - time * 1.7);
        canvas.star({}, 30 + 50 * flown, 8, 0.38).fill(color.lighter(0.3).faded(std::min(1.0, flash * 1.6)));
        canvas.star({}, 18 + 36 * flown, 8, 0.42).fill(kWhite.faded(std::min(1.0, flash * 1.8)));
        for (int i = 0; i < count; ++i) {
            const double angle = kTurn * (i + dice.unit()) / count;
            // The added y grows with the square of the time, so the motes drop as if they had
            // weight.
            const Point place = polar(angle, dice.between(45, 80) * flown) + Point{0, 6 * time * time};
            drawMote(layer, place, dice.between(9, 15), fadeOut(time), angle + time * 4);
        }
    });
}

void drawSparkle(const Layer& layer) {
    Dice dice(layer.seed());
    const double largest = std::min(layer.box.shorter() * 0.24, 26.0);
    const int count = layer["count"].integer(8);
    for (int i = 0; i < count; ++i) {
        // A single sparkle sits in the middle and fills the box. Several keep away from the edge
        // by the largest radius, so at the normal mote size they stay inside.
        const Point place = count == 1 ? layer.box.centre() : layer.box.inset(largest).at(dice.unit(), dice.unit());
        const double radius = count == 1 ? layer.box.shorter() / 2 : largest * dice.between(0.5, 1);
        // Each sparkle has shrunk to nothing when its time wraps, so the jump can't be seen.
        drawMote(layer, place, radius * swell(wrapped(layer.time + 1.0 * i / count)), 1);
    }
}

void drawSlash(const Layer& layer) {
    constexpr int kSteps = 28;
    const Rgba color = layer.color("cyan");
    // The head reaches the end of the arc at a time of about 0.41, just after the tail has set off
    // at 0.4. The tail gets to 0.9 of the way, so a remnant is left to fade out.
    const double head = std::min(1.0, 0.3 + layer.time * 1.7);
    const double tail = std::max(0.0, layer.time * 1.5 - 0.6);
    const auto blade = [&](double thickness, const Rgba& paint) {
        std::vector<Point> outer;
        std::vector<Point> inner;
        for (int i = 0; i <= kSteps; ++i) {
            const double along = 1.0 * i / kSteps;
            const double angle = (-100 + 185 * std::lerp(tail, head, along)) * kDegree;
            // The power moves the thickest place from the middle to about 65 percent of the way to
            // the head. Most of the thickness goes inwards from the radius of 90, which keeps the
            // outer edge nearly round.
            const double width = thickness * swell(std::pow(along, 1.6));
            outer.push_back(Point{-22, 0} + polar(angle, 90 + width * 0.2));
            inner.push_back(Point{-22, 0} + polar(angle, 90 - width));
        }
        // The inner edge is added backwards, so that the outline runs round the blade once without
        // crossing itself.
        outer.insert(outer.end(), inner.rbegin(), inner.rend());
        layer.canvas.polygon(outer).fill(paint.faded(fadeOut(layer.time)));
    };
    inUnitSquare(layer, [&] {
        // Four blades lie on each other, from wide and faint to a narrow white one, so the edge
        // seems to glow.
        blade(46, color.faded(0.2));
        blade(34, color.faded(0.4));
        blade(22, color);
        blade(11, kWhite);
    });
}

void drawShine(const Layer& layer) {
    const Box& box = layer.box;
    const Rgba color = layer.color("white");
    const double width = box.shorter() * 0.35;
    // The band starts and ends two of its widths beyond the sides. In a box of 100 by 100 the
    // width is 35, and the middle goes from -70 to 170, so the shine is out of sight at both ends.
    const Point middle{std::lerp(box.x - 2 * width, box.right() + 2 * width, layer.time), box.centre().y};
    const Point across{width, width * 0.45};
    Shape(layer["shape"], "rounded", layer["radius"].number(10)).trace(layer.canvas, box);
    // The gradient goes on with its outermost stops, which are transparent, so the rest of the
    // shape stays untouched. The slanted direction tilts the band.
    layer.canvas.fill(Paint::linear(middle - across, middle + across,
                                    {{0, color.faded(0)},
                                     {0.5, color.faded(0.8)},
                                     {0.62, color.faded(0.15)},
                                     {0.75, color.faded(0.5)},
                                     {1, color.faded(0)}}));
}

void drawLightning(const Layer& layer) {
    constexpr int kJoints = 9;
    const Rgba color = layer.color("cyan").faded(fadeOut(layer.time));
    // The time changes the seed in thousandths, 0.25 adding 250, so the bolt jumps to a new form
    // from frame to frame, while the same moment gives the same bolt.
    Dice dice(layer.seed() + static_cast<int>(layer.time * 1000));
    const double unit = unitOf(layer);
    const Point foot = layer.box.at(0.5, 0.85);
    // The thin bolt strays by up to 1.4 / 4 = 0.35 of the box width, the thick one by only about
    // 0.16, so the thin one reads as a side branch. Both end at the same foot.
    for (const double width : {3.0, 8.0}) {
        std::vector<Point> joints;
        joints.reserve(kJoints + 1);
        for (int i = 0; i < kJoints; ++i)
            joints.push_back(layer.box.at(0.5 + dice.between(-1.4, 1.4) / (width + 1), 0.05 + 0.8 * i / kJoints));
        joints.push_back(foot);
        strokeLight(
            layer.canvas, [&] { layer.canvas.line(joints); }, color, width * unit);
    }
    glint(layer.canvas, foot, layer.box.h * 0.15, color);
}

void drawFlame(const Layer& layer) {
    constexpr int kTongues = 26;
    const Rgba color = layer.color("orange");
    inUnitSquare(layer, [&] {
        layer.canvas.glow({0, 30}, 70, color.faded(0.6));
        for (const double heat : {0.0, 0.5, 1.0}) {
            // The dice start anew for each heat, so the hotter tongues follow the same ones in
            // smaller size and stay within the flame. This needs the same throws in the same order
            // in every pass.
            Dice dice(layer.seed());
            for (int i = 0; i < kTongues; ++i) {
                const double age = wrapped(layer.time + dice.unit());
                const double x = dice.between(-42, 42) * (1 - 0.7 * age) * (1 - 0.3 * heat) + 7 * std::sin(age * 7 + i);
                const double y = 68 - age * dice.between(100, 150) * (1 - 0.3 * heat);
                // The radius is 0 at the ages 0 and 1, so a tongue can jump from the top back to
                // the bottom unseen.
                const double radius = 26 * swell(std::sqrt(age)) * (1 - 0.55 * heat) * (1 - 0.4 * age);
                layer.canvas.placed({x, y}, 0, {radius, radius},
                                    [&] { tracePath(layer.canvas, "M0 -2 C1.6 0 1 1 0 1 C-1 1 -1.6 0 0 -2 Z"); });
            }
            // The tongues of one heat are filled as one path, so they melt into a single shape
            // instead of showing their overlaps.
            layer.canvas.fill((heat == 0 ? color.darker(0.2).lighter(0.1) : color.lighter(heat * 0.85)).faded(0.88));
        }
    });
}

void drawSmoke(const Layer& layer) {
    const Rgba color = layer.color("cream");
    const int count = layer["count"].integer(9);
    const double flown = easeOut(layer.time);
    Dice dice(layer.seed());
    inUnitSquare(layer, [&] {
        // The puffs are solid on a sheet of their own and fade together; faded one by one, they
        // would show through each other.
        layer.canvas.grouped(fadeOut(layer.time), [&] {
            for (int i = 0; i < count; ++i) {
                const Point place = polar(kTurn * i / count, dice.between(25, 58) * flown) - Point{0, 8 * layer.time};
                // The swelling peaks at a time of 0.625, and the puffs end at about 0.8 of their
                // full size.
                const double radius = dice.between(22, 34) * (0.5 + 0.5 * swell(layer.time * 0.8));
                const Box puff = Box::around(place, {2 * radius, 2 * radius});
                layer.canvas.ellipse(puff).fill(Paint::down(puff, color.lighter(0.5), color.darker(0.22)));
            }
        });
    });
}

void drawComet(const Layer& layer) {
    const Box& box = layer.box;
    const Rgba color = layer.color("yellow");
    const double radius = box.shorter() * 0.3;
    // The head keeps 1.65 radii from the right side, which is the radius of its glow, so the light
    // just touches the edge.
    const Point head{box.right() - radius * 1.65, box.centre().y};
    const Paint tail = Paint::linear(box.at(0, 0.5), {head.x, head.y}, {{0, color.faded(0)}, {1, color.faded(0.85)}});
    layer.canvas.polygon({box.at(0, 0.5), head - Point{0, radius * 0.8}, head + Point{0, radius * 0.8}}).fill(tail);
    Dice dice(layer.seed());
    for (int i = 0; i < 7; ++i) {
        const double age = wrapped(layer.time + dice.unit());
        // The sparks drift from the head back to the tail and shrink to nothing on the way, which
        // hides the start of their next round.
        glint(layer.canvas, {std::lerp(head.x, box.x + radius / 2, age), head.y + dice.between(-1, 1) * radius},
              radius * 0.5 * (1 - age), color);
    }
    layer.canvas.glow(head, radius * 1.65, color);
    // The spin is in degrees for the whole run, so only multiples of 360 bring an uneven icon back
    // to where it began. A glint is drawn larger, to stand in for the icon.
    drawMote(layer, head, radius * (layer["icon"].present() ? 1 : 1.5), 1,
             layer["spin"].number(0) * kDegree * layer.time);
}

void drawOrbit(const Layer& layer) {
    const int count = layer["count"].integer(3);
    const double radius = std::min(layer.box.h * 0.28, layer.box.w * 0.13);
    const Box track = layer.box.inset(radius * 1.2);
    strokeLight(
        layer.canvas, [&] { layer.canvas.ellipse(track); }, layer.color("yellow").faded(0.45), radius / 7);
    for (int i = 0; i < count; ++i) {
        // From time 0 to 1 each mote moves to the place of the next one, so the motion loops for
        // any positive count.
        const Point way = polar(kTurn * (i + layer.time) / count, 0.5);
        // Below the middle a mote is larger, up to 1.15 radii against 0.75 at the top, so the
        // lower part of the track seems nearer. The inset of 1.2 radii leaves room for this.
        drawMote(layer, track.at(0.5 + way.x, 0.5 + way.y), radius * (0.95 + 0.4 * way.y), 1);
    }
}

void drawRise(const Layer& layer) {
    const int count = layer["count"].integer(7);
    const bool falling = layer["fall"].flag();
    const double radius = layer.box.shorter() * 0.12;
    Dice dice(layer.seed());
    for (int i = 0; i < count; ++i) {
        const double age = wrapped(layer.time + dice.unit());
        // Each mote has a column of its own, so they never bunch up: of 7, the first is at 1/14 of
        // the width. Only the age is random.
        const Point place = layer.box.inset(radius).at((i + 0.5) / count, falling ? age : 1 - age);
        // The opacity is 0 at both ends of the way and full in between, so the return to the start
        // isn't seen.
        drawMote(layer, place, radius * dice.between(0.6, 1), std::min(1.0, 1.8 * swell(age)));
    }
}

void drawBubble(const Layer& layer) {
    const Rgba color = layer.color("cyan").faded(0.7 + 0.3 * swell(layer.time));
    inUnitSquare(layer, [&] {
        // The ball breathes between 97 and 100 percent. Its radius of at most 88 leaves 12 units
        // to the edge of the square, just enough for the glint that runs round it once.
        const Box ball = Box::around({}, Point{176, 176} * (0.97 + 0.03 * swell(layer.time)));
        layer.canvas.ellipse(ball).fill(
            Paint::radial(ball, {{0.4, color.faded(0.05)}, {0.85, color.faded(0.25)}, {1, color.faded(0.6)}}));
        strokeLight(
            layer.canvas, [&] { layer.canvas.ellipse(ball); }, color, 4);
        // The reflection is centred on the shifted origin, so it turns about its own middle,
        // anticlockwise by 0.65 radians, to follow the curve at the upper left.
        layer.canvas.placed({-40, -52}, -0.65, {1, 1}, [&] {
            layer.canvas.glow({-32, -13, 64, 26}, kWhite.faded(0.9));
        });
        glint(layer.canvas, polar(kTurn * layer.time, ball.w / 2), 12, color);
    });
}

} // namespace qm::assets
