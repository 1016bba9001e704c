/*
 * Paints a land from above in layers: sea if there is a coast, ground, road, then woods and props
 * sorted from back to front. A Map lives for one drawing and holds the recipe's values, the seeded
 * dice and the list of occupied places. Random choices come from that one dice, so adding,
 * dropping or reordering a throw changes what follows it for the same seed. With a coast of 0 the
 * land is simply the whole box.
 */
#include "tools/assets/art/Lettering.h"
#include "tools/assets/art/Stage.h"
#include "tools/assets/art/Styles.h"

#include <cmath>

namespace qm::assets {
namespace {

constexpr auto hex = Rgba::hex;

struct Terrain {
    std::string_view name;
    Rgba land;
    Rgba leaves;
    Rgba road;
    /// The share of trees that are pines.
    double pines;
    const char* props;
};

constexpr Terrain kTerrains[] = {
    {"grass", hex(0x8CC65A), hex(0x4A9E42), hex(0xF2DCA4), 0.25, "🏡 🏠 🌻 ⛺ 🐑"},
    {"town", hex(0xA9C98A), hex(0x54A04E), hex(0xE4DED2), 0, "🏢 🏬 🏦 🏪 🏨 🏫 🏠"},
    {"autumn", hex(0xD2BE62), hex(0xE0802E), hex(0xF6E6BC), 0.1, "🏯 🏠 🌾 🍄"},
    {"desert", hex(0xEBCB86), hex(0x9AAA52), hex(0xC99A5E), 0, "🌵 🐪 ⛺ 🏭"},
    {"snow", hex(0xE6F0F8), hex(0x4A8A80), hex(0xB9C4D6), 1, "🏔️ ⛄ 🏠"},
    {"parchment", hex(0xE9D3A2), hex(0xA89458), hex(0xB98A52), 0.5, "⛰️ 🏰 ⛺"},
};

double distanceBetween(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// A land seen from above, with a road and with woods and props that keep clear of it.
class Map {
public:
    explicit Map(const Layer& layer)
        : canvas_(layer.canvas),
          box_(layer.box),
          terrain_(choose(kTerrains, layer["terrain"], "grass")),
          dice_(layer.seed()),
          props_(split(layer["props"].text(terrain_.props))),
          sea_(colorOf(layer["sea"], "#3F9FD0")),
          coast_(layer["coast"].number(0)),
          zoom_(layer["zoom"].number(1)),
          density_(layer["density"].number(1)),
          road_(pointsOf(layer["road"])),
          taken_(pointsOf(layer["clear"])) {}

    void draw() {
        canvas_.scoped([&] {
            canvas_.rect(box_).clip();
            if (coast_ > 0)
                drawSea();
            drawLand();
            drawRoad();
            drawProps();
        });
    }

private:
    std::vector<Point> pointsOf(const Recipe& list) const {
        std::vector<Point> points;
        // Recipes measure upwards from the lower left corner, while the canvas runs downwards: in
        // a box from 0 to 100, a y of 30 becomes 70.
        for (const Recipe& pair : list.list())
            points.push_back({box_.x + pointOf(pair).x, box_.bottom() - pointOf(pair).y});
        return points;
    }

    /// How far the land reaches in a direction, where 1 is the edge of the box less the coast.
    double reachAt(double angle) const {
        // A square with rounded corners: the reach is 1 along the axes and about 1.16 on the
        // diagonals, where a true square would have 1.41.
        const double corner =
            std::pow(std::pow(std::abs(std::cos(angle)), 3.5) + std::pow(std::abs(std::sin(angle)), 3.5), -1 / 3.5);
        // Whole multiples of the angle let the shore close without a step after a full turn. The
        // waves add up to at most 0.999, so the shore stays within the inset box.
        return corner * (0.93 + 0.035 * std::sin(5 * angle + phase_) + 0.022 * std::sin(11 * angle + 2 * phase_) +
                         0.012 * std::sin(23 * angle));
    }

    Canvas& traceLand(double lower = 0) {
        constexpr int kCorners = 240;
        if (coast_ <= 0)
            return canvas_.rect(box_);
        std::vector<Point> shore;
        for (int i = 0; i < kCorners; ++i) {
            // Halved because at() counts shares of the box from its corner: a reach of 1 to the
            // right gives 0.5 + 0.5, the right edge.
            const Point way = polar(kTurn * i / kCorners, reachAt(kTurn * i / kCorners) / 2);
            shore.push_back(box_.inset(coast_).at(0.5 + way.x, 0.5 + way.y) + Point{0, lower});
        }
        return canvas_.polygon(shore);
    }

    bool isInland(Point place) const {
        const Box land = box_.inset(coast_);
        const Point way{(place.x - land.centre().x) / land.w * 2, (place.y - land.centre().y) / land.h * 2};
        // Keeps a margin from the shore, in the same units as the reach, where 1 is half the box.
        // With a shorter side of 500 and zoom 1 it is 0.1, or 25 units along that side.
        return coast_ <= 0 ||
               std::hypot(way.x, way.y) < reachAt(std::atan2(way.y, way.x)) - 50 * zoom_ / land.shorter();
    }

    // One thing for each areaEach, rounded down: 900 by 600 with 4500 gives 120. Zoom 2 makes
    // things twice as large and leaves 30.
    int countFor(double areaEach) const { return static_cast<int>(box_.w * box_.h / (areaEach * zoom_ * zoom_)); }
    Point anywhere() { return box_.at(dice_.unit(), dice_.unit()); }

    void drawSea() {
        if (sea_.a > 0) {
            canvas_.rect(box_).fill(
                Paint::radial(box_.part(-0.25, -0.25, 1.5, 1.5), {{0.4, sea_.lighter(0.15)}, {1, sea_.darker(0.25)}}));
            for (int i = countFor(4500); i > 0; --i) {
                const Point crest = anywhere();
                canvas_.curve({crest + Point{-10, 2}, crest + Point{-4, 2}, crest - Point{0, 2}})
                    .curve({crest - Point{0, 2}, crest + Point{4, 2}, crest + Point{10, 2}});
            }
            canvas_.stroke(kWhite.faded(0.3), 1.5);
            // The three bands lie over each other, so the water grows paler towards the shore. The
            // land drawn later covers their inner parts.
            for (const double shallows : {70, 44, 22})
                traceLand(8 * zoom_).stroke(sea_.lighter(0.7).faded(0.25), shallows * zoom_);
        }
        // The lowered brown copy shows below the land as a cliff once drawLand has covered the
        // rest. It is drawn even when the sea is transparent.
        traceLand(10 * zoom_).fillOutlined(hex(0x9A7040), hex(0x6E4A28), 1.5);
    }

    void drawLand() {
        traceLand().fill(Paint::down(box_, terrain_.land.lighter(0.08), terrain_.land.darker(0.08)));
        canvas_.scoped([&] {
            traceLand().clip();
            for (int i = countFor(9000); i > 0; --i) {
                const Rgba tone =
                    dice_.chance(0.5) ? terrain_.land.lighter(0.35) : terrain_.land.mixed(terrain_.leaves, 0.7);
                canvas_.glow(Box::around(anywhere(), Point{1.7, 1} * (dice_.between(60, 170) * zoom_)),
                             tone.faded(0.35));
            }
            for (int i = countFor(1800); i > 0; --i) {
                const Point tuft = anywhere();
                canvas_.line({tuft + Point{-3, -4} * zoom_, tuft, tuft + Point{2, -5} * zoom_});
            }
            canvas_.stroke(terrain_.land.darker(0.25).faded(0.55), 1.2 * zoom_);
            // The clip hides the outer half of this stroke, which leaves a beach 7 wide at zoom 1.
            if (coast_ > 0)
                traceLand().stroke(hex(0xF4E2AC), 14 * zoom_);
        });
    }

    void drawRoad() {
        canvas_.curve(road_).stroke(terrain_.land.darker(0.3).faded(0.35), 34 * zoom_);
        canvas_.curve(road_).stroke(terrain_.road.darker(0.3), 27 * zoom_);
        canvas_.curve(road_).stroke(terrain_.road, 22 * zoom_);
        // Scoped so that the dashes do not carry over to later strokes.
        canvas_.scoped([&] {
            const double dashes[] = {8 * zoom_, 11 * zoom_};
            cairo_set_dash(canvas_.cairo(), dashes, 2, 0);
            canvas_.curve(road_).stroke(terrain_.road.darker(0.25), 2.5 * zoom_);
        });
    }

    bool isFree(Point place, double room) const {
        const auto near = [&](Point other, double reach) { return distanceBetween(place, other) < reach * zoom_; };
        // Samples each straight piece between road points at ten places, from its start to nine
        // tenths. The end points are covered by the wider test on road_ below. A room of 30 asks
        // for 52 from the samples and 72 from road points and taken places, times the zoom.
        for (std::size_t i = 0; i + 1 < road_.size(); ++i)
            for (double share = 0; share < 1; share += 0.1)
                if (near(road_[i] + (road_[i + 1] - road_[i]) * share, room + 22))
                    return false;
        const auto crowds = [&](Point other) { return near(other, room + 42); };
        return isInland(place) && std::ranges::none_of(road_, crowds) && std::ranges::none_of(taken_, crowds);
    }

    void drawProps() {
        struct Prop {
            Point centre;
            std::string emoji;
        };
        std::vector<Prop> props;
        // Each throw gets one try, so a crowded map ends up with fewer props than countFor says.
        // Density 2 halves the area for each and so doubles the tries.
        for (int i = props_.empty() ? 0 : countFor(13000 / density_); i > 0; --i) {
            if (const Point place = anywhere(); isFree(place, 30)) {
                props.push_back({place, dice_.pick(props_)});
                // Keeps later props and the woods away. Trees are not entered, so those of a wood
                // may overlap.
                taken_.push_back(place);
            }
        }
        for (int wood = countFor(11000 / density_); wood > 0; --wood) {
            const Point middle = anywhere();
            for (int i = 0; i < 6; ++i)
                if (const Point place = middle + polar(dice_.between(0, kTurn), dice_.between(8, 42) * zoom_);
                    isFree(place, 8))
                    props.push_back({place, ""});
        }
        // Things further down are painted later and so stand in front. This has to wait until both
        // loops have placed theirs.
        std::ranges::stable_sort(props, {}, [](const Prop& prop) { return prop.centre.y; });
        for (const Prop& prop : props)
            drawProp(prop.centre, prop.emoji);
    }

    /// A tree, unless an emoji is given.
    void drawProp(Point centre, const std::string& emoji) {
        const Stage stage{canvas_, box_.w, 0, {.ambient = kWhite}, 0};
        const double size = (emoji.empty() ? dice_.between(30, 44) : dice_.between(44, 58)) * zoom_;
        const Point foot = centre + Point{0, size * 0.45};
        canvas_.glow(Box::around(foot + Point{size * 0.1, 0}, {size * 1.3, size * 0.45}), kBlack.faded(0.4));
        if (!emoji.empty())
            drawEmoji(canvas_, emoji, Box::around(centre, {size, size}));
        else if (dice_.chance(terrain_.pines))
            stage.pine(foot, size * 1.1, terrain_.leaves.darker(0.15));
        else
            stage.tree(foot, size, terrain_.leaves.lighter(dice_.between(0, 0.15)), dice_);
    }

    Canvas& canvas_;
    Box box_;
    const Terrain& terrain_;
    Dice dice_;
    // Thrown once, so that each tracing of the shore and isInland agree on its shape. Members are
    // initialised in the order declared here, so dice_ must stay above this one, and box_ above
    // the points that are measured from it.
    double phase_ = dice_.between(0, kTurn);
    std::vector<std::string> props_;
    Rgba sea_;
    double coast_;
    double zoom_;
    double density_;
    std::vector<Point> road_;
    std::vector<Point> taken_;
};

} // namespace

void drawMap(const Layer& layer) {
    Map(layer).draw();
}

} // namespace qm::assets
