/*
 * Draws clouds and whole backdrops for a layer. The recipe picks a place, a daylight and a depth,
 * and the place's painters then run from far to near on a scaled, clipped stage, with a vignette
 * on top.
 */
#include "tools/assets/art/Stage.h"
#include "tools/assets/art/Styles.h"

namespace qm::assets {
namespace {

constexpr auto hex = Rgba::hex;

constexpr Daylight kDaylights[] = {
    {"dawn", hex(0x5F86C8), hex(0xD9B4CC), hex(0xFFE0B0), hex(0xFFE4DC), hex(0xF6E2E0), 0.1, 0.42},
    {"day", hex(0x3A8CE0), hex(0x8CCBF5), hex(0xE2F3FA), hex(0xFFFFFF), hex(0xFFFFFF), 0, 0.8},
    {"dusk", hex(0x2E3F7E), hex(0xB46E92), hex(0xFFB870), hex(0xF5A888), hex(0xD2ACB0), 0.42, 0.5},
    {"night", hex(0x0A1232), hex(0x1E3068), hex(0x4A5A9A), hex(0x46568E), hex(0x7480B8), 0.6, 0.78},
};

struct Depth {
    std::string_view name;
    bool far;
    bool mid;
    bool near;
};

// Lets the depths be rendered as separate pictures, or together with "all", the default.
constexpr Depth kDepths[] = {
    {"all", true, true, true}, {"far", true, false, false}, {"mid", false, true, false}, {"near", false, false, true}};

} // namespace

void drawCloud(const Layer& layer) {
    Dice dice(layer.seed());
    paintCloud(layer.canvas, layer.box.inset(1), layer.color("white"), dice);
}

void drawScenery(const Layer& layer) {
    std::vector<Place> places = outdoorPlaces();
    std::ranges::copy(indoorPlaces(), std::back_inserter(places));
    // Refers into the local vector, so the indoor places must be added before this.
    const Place& place = choose(places, layer["place"]);
    const Depth& depth = choose(kDepths, layer["layer"], "all");
    // Painters work at a fixed height of Stage::kHeight and the width follows the box: at scale 2,
    // a box 1000 wide is a stage 500 wide.
    const double scale = layer.box.h / Stage::kHeight;
    // A ground of 0.3 puts the horizon at 0.7 of the height.
    const Stage stage{layer.canvas, layer.box.w / scale, Stage::kHeight * (1 - layer["ground"].number(0.3)),
                      choose(kDaylights, layer["time"], "day"), layer.seed()};
    const double vignette = layer["vignette"].number(0);
    Canvas& canvas = layer.canvas;
    canvas.placed(layer.box.at(0, 0), 0, {scale, scale}, [&] {
        const Box all{0, 0, stage.width, Stage::kHeight};
        canvas.rect(all).clip();
        if (depth.far)
            place.far(stage);
        // A sheet of its own, so that a window cut into a wall shows the far layer.
        if (depth.mid)
            canvas.grouped(1, [&] { place.mid(stage); });
        if (depth.near)
            place.near(stage);
        if (vignette > 0)
            canvas.rect(all).fill(
                Paint::radial(all.part(-0.25, -0.25, 1.5, 1.5), {{0.4, kBlack.faded(0)}, {1, kBlack.faded(vignette)}}));
    });
}

} // namespace qm::assets
