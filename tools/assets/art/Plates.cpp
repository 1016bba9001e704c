/*
 * Draws panels, wells, buttons, frames, bars, badges and banners as variants of one plate. The
 * functions at the end choose defaults in a Make; Plate lets the layer's recipe override many of
 * them, paints face and edge into a group and cuts that to the outline. Trim, corner mounts and
 * the layer's contents follow on top. Edges are strokes centred on the outline whose outer half is
 * cut away, so they are painted from the widest to the narrowest.
 */
#include "tools/assets/Dice.h"
#include "tools/assets/art/Shape.h"
#include "tools/assets/art/Styles.h"

#include <cmath>

namespace qm::assets {
namespace {

// Width of the dark outer line; rim() adds the metal edge to it.
constexpr double kOutline = 1.2;

/// What tells the styles of plate apart; a recipe may change each.
struct Make {
    // The texts are held as bare pointers, so they must stay alive until the Plate has been built.
    const char* shape = "rounded";
    const char* color = "parchment";
    // An edge colour without opacity sets the edge width to 0, whatever edgeWidth says.
    const char* edge = "none";
    double radius = 12;
    double edgeWidth = 3;
    double gloss = 0;
    bool sunken = false;
    bool grain = false;
    /// Lit from the middle, as the ground of an item is.
    bool spotlit = false;
    // Turns the face colour into the stops of its gradient. The callers here each supply one.
    Paint::Stops (*shade)(const Rgba&) = nullptr;
};

// Light colours are darkened by just 0.06 at the foot, dark ones by 0.24.
Paint::Stops matt(const Rgba& color) {
    return {{0, color.lighter(0.1)}, {0.5, color}, {1, color.darker(color.luminance() > 0.5 ? 0.06 : 0.24)}};
}

// Dark above and light below, the reverse of matt, so the face seems to lie lower than its
// surroundings.
Paint::Stops hollowed(const Rgba& color) {
    return {{0, color.darker(0.08)}, {0.5, color}, {1, color.lighter(0.06)}};
}

// The darkest stop is at 0.82 and the foot is lighter again, like light thrown back from below,
// which makes the face bulge.
Paint::Stops rounded(const Rgba& color) {
    return {{0, color.lighter(0.38)}, {0.45, color}, {0.82, color.darker(0.16)}, {1, color.darker(0.08)}};
}

// Alternating light and dark bands look like polish, and the slight slant of the axis keeps them
// from lying level.
Paint metal(const Box& box, const Rgba& color) {
    return Paint::linear(box.at(0.42, 0), box.at(0.58, 1),
                         {{0, color.lighter(0.7)},
                          {0.22, color.lighter(0.15)},
                          {0.5, color.darker(0.24)},
                          {0.72, color.lighter(0.3)},
                          {1, color.darker(0.3)}});
}

/// A shape with a shaded face, a bevel and an edge of metal.
class Plate {
public:
    // The recipe's values win over those of make, except spotlit, which the recipe cannot set. The
    // plain colour is the middle stop of the face, index 1 of three or 2 of four, so the face
    // needs at least one stop; with rounded it is the slightly darkened one.
    Plate(const Layer& layer, const Make& make, const Box& box)
        : canvas_(layer.canvas),
          box_(box),
          shape_(layer["shape"], make.shape, layer["radius"].number(make.radius)),
          face_(Paint::stopsOf(layer["color"], make.color, make.shade)),
          color_(face_[face_.size() / 2].color),
          edge_(colorOf(layer["edge"], make.edge)),
          edgeWidth_(layer["edgeWidth"].number(make.edgeWidth) * (edge_.a > 0 ? 1 : 0)),
          gloss_(layer["gloss"].number(make.gloss)),
          sunken_(layer["sunken"].flag(make.sunken)),
          grain_(layer["grain"].flag(make.grain)),
          corners_(layer["corners"].flag()),
          trim_(layer["trim"].flag()),
          hollow_(layer["hollow"].flag()),
          spotlit_(make.spotlit) {}

    void draw() const {
        // Everything is drawn past the outline and then cut to it, so that no colour seeps through its soft edge.
        canvas_.scoped([&] {
            // Bounds the group to the plate plus 2 units, the same margin the face is painted
            // with.
            canvas_.rect(box_.inset(-2)).clip();
            // What follows up to the pop is collected off the canvas and becomes the source of a
            // single fill, so the push and the pop must stay paired.
            cairo_push_group(canvas_.cairo());
            // Without a face the middle of the group stays transparent, and what lies behind the
            // plate shows through the edge.
            if (!hollow_)
                drawFace();
            drawEdge();
            cairo_pop_group_to_source(canvas_.cairo());
            cairo_fill(outline().cairo());
        });
        if (trim_)
            drawTrim();
        if (corners_)
            drawCorners();
    }

    void drawWithContents(const Layer& layer) const {
        draw();
        // The contents get the room the shape leaves inside most of the edge. A face at most half
        // opaque passes on wood as its colour instead of its own.
        decorate(layer, shape_.roomIn(box_.inset(edgeWidth_ * 0.6)), color_.a > 0.5 ? color_ : named("wood"));
    }

    const Rgba& color() const { return color_; }
    const Rgba& edge() const { return edge_; }

private:
    // Traces the shape anew for each use, since filling or stroking uses up the path.
    Canvas& outline() const {
        shape_.trace(canvas_, box_);
        return canvas_;
    }

    /// Covers everything within `depth` of the outline.
    void band(double depth, const Paint& paint) const { outline().stroke(paint, 2 * depth); }
    // How far the outline and the edge reach inwards: 4.2 for an edge of 3.
    double rim() const { return kOutline + edgeWidth_; }

    void drawFace() const {
        const Box all = box_.inset(-2);
        canvas_.rect(all).fill(Paint::down(box_, face_));
        if (spotlit_)
            canvas_.glow(box_.part(-0.1, -0.15, 1.2, 1.15), color_.lighter(0.6).faded(0.75));
        if (grain_)
            drawGrain();
        if (sunken_ || spotlit_ || grain_)
            drawInnerShade();
        if (gloss_ > 0)
            drawGloss();
        // A sunken plate gets no light bevel, which would make it look raised.
        if (sunken_)
            return;
        const double light = color_.a * (color_.luminance() > 0.4 ? 0.75 : 0.28);
        // drawEdge later covers this band down to the rim, so just the innermost 2 units, or 1.5
        // without an edge, stay visible as a bevel.
        band(rim() + (edgeWidth_ > 0 ? 2 : 1.5), Paint::down(box_, {{0, kWhite.faded(light)},
                                                                    {0.5, kWhite.faded(light * 0.25)},
                                                                    {0.8, kWhite.faded(light * 0.1)},
                                                                    {1, color_.darker(0.5).faded(0.45)}}));
    }

    void drawGrain() const {
        // Seeded by the size, so plates of equal size get the same grain on every run.
        Dice dice(static_cast<int>(box_.w + box_.h));
        const bool paper = color_.luminance() > 0.5;
        // The count follows the area: a plate of 200 by 130 gets 10 broad, soft blotches as paper,
        // or 52 long, thin streaks when dark.
        for (int i = 0; i < box_.w * box_.h / (paper ? 2600 : 500); ++i) {
            const Point place = box_.at(dice.unit(), dice.unit());
            const Rgba tone = dice.chance(0.5) ? color_.darker(paper ? 0.15 : 0.4) : color_.lighter(paper ? 0.9 : 0.3);
            if (paper)
                canvas_.glow(Box::around(place, {dice.between(40, 150), dice.between(30, 90)}), tone.faded(0.1));
            else
                canvas_.glow(Box::around(place, {dice.between(80, 320), dice.between(2, 5)}), tone.faded(0.2));
        }
    }

    void drawInnerShade() const {
        constexpr int kSteps = 7;
        // Small plates get a sixth or so of their shorter side, 4.8 for 30, so the shade does not
        // fill them.
        const double depth = std::min(box_.shorter() * 0.16, sunken_ ? 7.0 : 14.0);
        const Rgba shade = color_.darker(color_.luminance() > 0.5 ? 0.3 : 0.7).faded(sunken_ ? 0.085 : 0.04);
        const Paint paint = Paint::down(box_, shade, shade.faded(sunken_ ? 0.3 : 1));
        // Faint bands of growing depth pile up towards the outline and make a soft falloff. The
        // power crowds them there: at a depth of 14 the first reaches 0.8, the fourth 6 and the
        // last 14.
        for (int step = 1; step <= kSteps; ++step)
            band(rim() + depth * std::pow(1.0 * step / kSteps, 1.5), paint);
    }

    void drawGloss() const {
        const Box upper = box_.part(0, 0, 1, 0.5);
        // Squat plates get an ellipse with a curved lower rim. Wide ones get a rounded box that
        // starts above the plate, so just its lower corners show; the rest is cut off with the
        // group.
        const bool squat = box_.w < 1.5 * box_.h;
        const Paint light = Paint::down(upper, kWhite.faded(gloss_), kWhite.faded(gloss_ * 0.25));
        if (squat)
            canvas_.ellipse(box_.part(-0.25, -0.5, 1.5, 1)).fill(light);
        else
            canvas_.rounded({upper.x, upper.y - upper.h, upper.w, 2 * upper.h}, upper.h * 0.7).fill(light);
    }

    void drawEdge() const {
        if (edgeWidth_ <= 0) {
            const Rgba line = color_.darker(color_.luminance() > 0.75 ? 0.42 : 0.62);
            return band(kOutline * 1.2, sunken_ ? Paint::down(box_, line, line.faded(0.45)) : Paint(line));
        }
        // Each band covers the inner part of the one before. An edge of 4 gives depths of 6.2,
        // 5.2, 3 and 1.2, which leaves a shadow inside, then metal, a highlight and the dark
        // outline.
        band(rim() + 1, edge_.darker(0.68).faded(0.9));
        band(rim(), metal(box_, edge_));
        // Thinner edges have no room for a highlight.
        if (edgeWidth_ >= 2.5) {
            band(rim() - edgeWidth_ * 0.55,
                 Paint::down(box_, edge_.lighter(0.8).faded(0.6), edge_.lighter(0.4).faded(0.25)));
        }
        band(kOutline, edge_.darker(0.76));
    }

    /// A fine line a little way in.
    void drawTrim() const {
        shape_.trace(canvas_, box_.inset(rim() + 5));
        canvas_.stroke(color_.luminance() > 0.5 ? color_.darker(0.35).faded(0.55) : named("gold").faded(0.45), 1);
    }

    /// Gilt mounts, which stay within 32 points of each corner so that nine-slicing spares them.
    void drawCorners() const {
        static const char* const kMount = "M1 9 Q1 1 9 1 L31 1 Q30 8 22 8 Q21 14 15 15 Q14 21 8 22 Q8 30 1 31 Z";
        // Full size from a shorter side of 110 up; at 55 the mounts are half as large.
        const double scale = std::min(1.0, box_.shorter() / 110);
        const Rgba gold = named("gold");
        for (const Point side : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
            // The factor 1 - 2 * side is 1 at the left or top and -1 at the right or bottom, so
            // the one path is mirrored inwards from each corner.
            canvas_.placed(box_.at(side.x, side.y), 0, Point{1 - 2 * side.x, 1 - 2 * side.y} * scale, [&] {
                tracePath(canvas_, kMount);
                canvas_.fillOutlined(
                    Paint::linear({}, {17, 17}, {{0, gold.lighter(0.7)}, {0.6, gold}, {1, gold.darker(0.3)}}),
                    gold.darker(0.72), 1);
                canvas_.circle({8.5, 8.5}, 2.6).fillOutlined(named("red"), gold.darker(0.6), 0.9);
                canvas_.circle({7.8, 7.8}, 0.9).fill(kWhite.faded(0.8));
            });
        }
    }

    // Members are initialised in the order declared here, and color_ reads face_ while edgeWidth_
    // reads edge_, so those pairs must keep their order.
    Canvas& canvas_;
    Box box_;
    Shape shape_;
    Paint::Stops face_;
    Rgba color_;
    Rgba edge_;
    double edgeWidth_;
    double gloss_;
    bool sunken_;
    bool grain_;
    bool corners_;
    bool trim_;
    bool hollow_;
    bool spotlit_;
};

void drawPlate(const Layer& layer, const Make& make) {
    Plate(layer, make, layer.box).drawWithContents(layer);
}

// A 22nd of the shorter side, so 66 gives 3; below 33 it stays at 1.5 and above 88 at 4.
double edgeFor(const Box& box) {
    return std::clamp(box.shorter() / 22, 1.5, 4.0);
}

} // namespace

void drawPanel(const Layer& layer) {
    // The edge is "none" by default, so this width takes effect once the recipe names an edge.
    drawPlate(layer, {.edgeWidth = edgeFor(layer.box), .grain = true, .shade = matt});
}

void drawWell(const Layer& layer) {
    drawPlate(layer, {.color = "sand", .radius = 10, .edgeWidth = 1.5, .sunken = true, .shade = hollowed});
}

void drawButton(const Layer& layer) {
    drawPlate(layer, {.color = "gold",
                      .radius = std::min(14.0, layer.box.shorter() * 0.24),
                      .edgeWidth = edgeFor(layer.box),
                      .gloss = 0.34,
                      .shade = rounded});
}

void drawFrame(const Layer& layer) {
    // The edge follows the face's colour: "red" gives "red+20". The string must outlive the call
    // below, as Make keeps just a pointer to it.
    const std::string edge = layer["color"].isText() ? layer["color"].text() + "+20" : "gold";
    drawPlate(layer, {.color = "grade1",
                      .edge = edge.c_str(),
                      .radius = std::min(14.0, layer.box.shorter() * 0.14),
                      .edgeWidth = edgeFor(layer.box),
                      .spotlit = true,
                      .shade = [](const Rgba& color) -> Paint::Stops {
                          return {{0, color.darker(0.05)}, {0.5, color.darker(0.15)}, {1, color.darker(0.38)}};
                      }});
}

void drawBar(const Layer& layer) {
    drawPlate(layer, {.shape = "pill", .color = "green", .edgeWidth = 1.5, .gloss = 0.45, .shade = rounded});
}

void drawBadge(const Layer& layer) {
    drawPlate(layer, {.shape = "circle",
                      .color = "red",
                      .edge = "gold",
                      .edgeWidth = std::clamp(layer.box.shorter() / 16, 1.5, 6.0),
                      .gloss = 0.25,
                      .shade = rounded});
}

void drawBanner(const Layer& layer) {
    const Box& box = layer.box;
    // A box of 400 by 60 gives tails of 37.2 and a middle 325.6 wide and 50.4 high.
    const double tail = std::min(box.h * 0.62, box.w * 0.14);
    const Box middle{box.x + tail, box.y, box.w - 2 * tail, box.h * 0.84};
    const Plate plate(
        layer,
        {.color = "crimson", .edge = "gold", .radius = 5, .edgeWidth = edgeFor(box), .gloss = 0.12, .shade = rounded},
        middle);
    const Rgba cloth = plate.color().darker(0.2);
    for (const double side : {1.0, -1.0}) {
        // The right end is the left one mirrored about the box's right edge.
        layer.canvas.placed({side > 0 ? box.x : box.right(), box.y}, 0, {side, 1}, [&] {
            const double top = box.h * 0.24;
            const double bottom = box.h - 2;
            // The last point cuts the notch of the swallowtail. The inner side runs half a tail
            // under the middle plate, so no gap can show.
            const std::vector<Point> end{
                {3, top}, {tail * 1.5, top}, {tail * 1.5, bottom}, {3, bottom}, {tail * 0.5, (top + bottom) / 2}};
            // The fill covers the inner half of this stroke and leaves a dark rim of 2 outside,
            // for which the 3 units at the tip make room.
            layer.canvas.polygon(end).stroke(cloth.darker(0.7), 4);
            layer.canvas.polygon(end).fill(
                Paint::linear({}, {tail, 0}, {{0, cloth.lighter(0.2)}, {1, cloth.darker(0.3)}}));
            layer.canvas.polygon(end).stroke(plate.edge().darker(0.1), 1.6);
            // The dark triangle below the middle plate is the fold where the ribbon turns back.
            layer.canvas.polygon({{tail, middle.h}, {tail * 1.5, middle.h}, {tail * 1.5, bottom}})
                .fill(cloth.darker(0.65));
        });
    }
    // Drawn last, so that the middle covers the inner ends of the ribbon; its contents are laid
    // out in the middle box, not the layer's.
    plate.drawWithContents(layer);
}

} // namespace qm::assets
