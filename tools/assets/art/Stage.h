#pragma once

#include "tools/assets/Dice.h"
#include "tools/assets/art/Canvas.h"

namespace qm::assets {

/// The light of one time of day.
struct Daylight {
    std::string_view name;
    Rgba zenith;
    Rgba sky;
    Rgba haze;
    Rgba cloud;
    /// Multiplies the colour of everything outdoors.
    Rgba ambient;
    /// The share of windows and lamps that are lit.
    double lamps;
    /// The height of the sun or the moon, as a share of the sky.
    double sunHeight;
};

/// A scenery being painted, with the props that several places share. It is always 640 units high, and what is drawn
/// through `along` joins up when two copies stand side by side.
struct Stage {
    static constexpr double kHeight = 640;

    Canvas& canvas;
    double width;
    /// Where the ground begins.
    double horizon;
    Daylight light;
    int seed;

    Box above() const { return {0, 0, width, horizon}; }
    Box ground() const { return {0, horizon, width, kHeight - horizon}; }
    /// Something of this size that stands on the horizon with its middle at `x`.
    Box standing(double x, double w, double h) const { return {x - w / 2, horizon - h, w, h + 1}; }
    Rgba lit(const Rgba& color) const;
    Rgba lit(unsigned rgb) const { return lit(Rgba::hex(rgb)); }
    /// As seen through the air, from 0 (near) to 1 (lost in the haze).
    Rgba distant(unsigned rgb, double distance) const {
        return lit(rgb).mixed(light.haze.mixed(light.sky, 0.55), distance);
    }

    /// Calls `draw` with the middle of each slot of about `spacing` across the stage, and that slot's own dice.
    void along(double spacing, const std::function<void(double x, Dice&)>& draw) const;

    void sky() const;
    void ridge(double height, double roughness, const Rgba& color) const;
    void skyline(double height, double distance) const;
    void water(const Box& box) const;
    /// A wall lit from the upper left.
    void block(const Box& box, const Rgba& color, double radius = 0) const;
    void windows(const Box& wall, Point pane, Point gap, Dice& dice, double opacity = 1) const;
    void tree(Point foot, double height, const Rgba& leaves, Dice& dice) const;
    void pine(Point foot, double height, const Rgba& color) const;
    void streetLamp(double x) const;
    void lantern(Point centre, double radius) const;
    void pennants(double y, double span) const;
    /// Rows of slabs or boards that grow towards the viewer; with `other`, a chequerboard.
    void floor(const Rgba& color, double slabWidth, int rows, const Rgba& other = {0, 0, 0, 0}) const;
    void lawn(const Rgba& color) const;
};

/// A heaped cloud with a flat base.
void paintCloud(Canvas& canvas, const Box& box, const Rgba& color, Dice& dice);

/// What makes a place: its three layers, from the back.
struct Place {
    std::string_view name;
    void (*far)(const Stage&);
    void (*mid)(const Stage&);
    void (*near)(const Stage&);
};

std::vector<Place> outdoorPlaces();
std::vector<Place> indoorPlaces();

} // namespace qm::assets
