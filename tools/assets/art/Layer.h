#pragma once

#include "tools/assets/art/Canvas.h"

namespace qm::assets {

/// One recipe being drawn into a box of a canvas: what a style is given.
struct Layer {
    Canvas& canvas;
    const Recipe& recipe;
    Box box;
    /// How far the animation has come, from 0 to 1; a still picture shows its middle.
    double time;

    Recipe operator[](std::string_view key) const { return recipe[key]; }
    Rgba color(std::string_view fallback) const { return colorOf(recipe["color"], fallback); }
    int seed() const { return recipe["seed"].integer(1); }
};

/// Draws a whole picture of the recipe's `size`. Every mistake, an unknown key included, is a ContentError.
Canvas drawPicture(const Recipe& recipe, double time = 0.5);

/// Draws a recipe, with its own layers, centred on `parent` unless it says otherwise.
void drawLayer(Canvas& canvas, const Recipe& recipe, const Box& parent, double time);

/// Draws the layer's `icon` and `text` into `room`, in colours that stand out against `ground`.
void decorate(const Layer& layer, const Box& room, const Rgba& ground);

/// Draws an emoji, or the shape of that name in `color`, as large as fits `box`.
void drawSymbol(Canvas& canvas, const Recipe& symbol, const Box& box, const Rgba& color);

} // namespace qm::assets
