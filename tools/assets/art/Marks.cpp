/*
 * Draws the simpler styles: icons, captions, signs, fills, dividers and free paths. Each function
 * reads its own keys from the layer, with defaults mostly scaled to the box, and paints straight
 * onto the layer's canvas. Those with room for content finish by passing it to decorate, together
 * with the colour it must stand out against. Since filling, stroking and clipping use up the
 * current path, shapes are traced again before each further step.
 */
#include "tools/assets/art/Lettering.h"
#include "tools/assets/art/Shape.h"
#include "tools/assets/art/Styles.h"

#include <cmath>

namespace qm::assets {
namespace {

// Gives stopsOf a way to turn a single colour into a gradient that does not change.
Paint::Stops flat(const Rgba& color) {
    return {{0, color}, {1, color}};
}

/// A gradient runs downwards unless the layer says `across` or `radial`.
Paint paintOf(const Layer& layer, const Box& box, std::string_view fallback) {
    const Paint::Stops stops = Paint::stopsOf(layer["color"], fallback, flat);
    const bool across = layer["across"].flag();
    if (layer["radial"].flag())
        return Paint::radial(box, stops);
    return across ? Paint::linear(box.at(0, 0), box.at(1, 0), stops) : Paint::down(box, stops);
}

} // namespace

void drawPlain(const Layer& layer) {
    const Box& box = layer.box;
    // An icon without text gets a slightly larger box, since a negative inset grows it: 100 by 50
    // becomes 104 by 54.
    const bool iconAlone = !layer["text"].flag();
    decorate(layer, iconAlone ? box.inset(-box.shorter() * 0.04) : box, named("wood"));
}

void drawIcon(const Layer& layer) {
    const Box& box = layer.box;
    const std::string label = layer["text"].text("");
    const Box room = label.empty() ? box : box.part(0, 0, 1, 0.88);
    const Box square = Box::around(room.centre(), {room.shorter(), room.shorter()});
    const Recipe disc = layer["color"];
    // The badge gets a fresh recipe with just colour and shape, so the layer's icon and text are
    // not handed on to it.
    if (disc.present())
        drawBadge({layer.canvas, Recipe().with("color", disc).with("shape", layer["shape"]), square, layer.time});
    drawSymbol(layer.canvas, layer["icon"], square.inset(disc.present() ? square.w * 0.17 : 0),
               colorOf(layer["iconColor"], "yellow"));

    // A quarter of the height within limits: 100 gives 25, 40 is raised from 10 to 14, 200 is cut
    // from 50 to 34.
    const double size = layer["textSize"].number(std::clamp(box.h * 0.25, 14.0, 34.0));
    const Ink ink = Ink::read(layer.recipe, "textColor", {.color = named("yellow+40"), .outline = named("ink")}, size);
    if (!label.empty())
        Lettering(label, size, ink.typeface)
            .draw(layer.canvas, {box.x, box.bottom() - size * 1.25, box.w, size * 1.25}, ink);
}

void drawCaption(const Layer& layer) {
    const double size = layer["textSize"].number(layer.box.h * 0.78);
    const Rgba color = layer.color("gold");
    const Ink ink = Ink::read(layer.recipe, "color", {.color = color, .outline = color.darker(0.76)}, size);
    const Lettering lettering(layer["text"].text(), size, ink.typeface);
    const double slant = layer["italic"].flag() ? 0.2 : 0;
    // Slanting widens the text by slant times its height, so the room is narrowed first: 300 by 50
    // leaves 290.
    const Box room = Box::around(layer.box.centre(), {layer.box.w - slant * layer.box.h, layer.box.h});
    layer.canvas.scoped([&] {
        // Moves each point sideways by slant times its height above the centre, so the top leans
        // right, the bottom left, and the middle stays in place.
        const cairo_matrix_t shear{1, 0, -slant, 1, slant * room.centre().y, 0};
        cairo_transform(layer.canvas.cairo(), &shear);
        lettering.draw(layer.canvas, room, ink);
    });
}

void drawSign(const Layer& layer) {
    Canvas& canvas = layer.canvas;
    const Rgba color = layer.color("gold");
    const double line = std::clamp(layer.box.shorter() / 18, 1.0, 3.5);
    const Box box = layer.box.inset(line + 0.5);
    const Shape shape(layer["shape"], {}, layer["radius"].number(6));
    shape.trace(canvas, box);
    canvas.fillOutlined(Paint::down(box, {{0, color.lighter(0.6)}, {0.5, color}, {1, color.darker(0.2)}}),
                        color.darker(0.68), line);
    // Clipping to the shape keeps only the inner half of the stroke, a shine inside the edge that
    // fades downwards. With a line of 2 it is 1.6 wide.
    canvas.scoped([&] {
        shape.trace(canvas, box);
        canvas.clip();
        shape.trace(canvas, box);
        canvas.stroke(Paint::down(box, kWhite.faded(0.75), kWhite.faded(0.08)), line * 1.6);
    });
    decorate(layer, shape.roomIn(box), color);
}

void drawFill(const Layer& layer) {
    const double lineWidth = layer["lineWidth"].number(0);
    // A stroke lies half on each side of its path, so a line of 4 needs an inset of 2 to stay in
    // the box.
    const Box box = layer.box.inset(lineWidth / 2);
    const Shape shape(layer["shape"], "rounded", layer["radius"].number(0));
    const Paint paint = paintOf(layer, box, "black/50");
    shape.trace(layer.canvas, box);
    if (lineWidth > 0)
        layer.canvas.stroke(paint, lineWidth);
    else
        layer.canvas.fill(paint);
    decorate(layer, shape.roomIn(box), named("wood"));
}

void drawDivider(const Layer& layer) {
    const Box& box = layer.box;
    const Rgba color = layer.color("oak");
    const Paint fading = Paint::linear(box.at(0, 0), box.at(1, 0),
                                       {{0, color.faded(0)}, {0.2, color}, {0.8, color}, {1, color.faded(0)}});
    layer.canvas.rect(Box::around(box.centre(), {box.w, std::min(2.0, box.h)})).fill(fading);
    if (box.h < 8)
        return;
    // Small dividers shrink the star to fit: height 8 gives a radius of 3, and from 16 on it stays
    // at 7.
    const double radius = std::min(7.0, box.h / 2 - 1);
    layer.canvas.star(box.centre(), radius, 4, 0.62).fillOutlined(color.lighter(0.4), color.darker(0.3), 1);
    for (const double side : {-1, 1})
        layer.canvas.circle(box.centre() + Point{side * radius * 2.2, 0}, radius * 0.4).fill(color);
}

void drawDrawing(const Layer& layer) {
    Canvas& canvas = layer.canvas;
    const Recipe path = layer["path"];
    const Rgba line = colorOf(layer["line"], "none");
    const double lineWidth = layer["lineWidth"].number(2);
    const double shade = layer["shade"].number(0);
    // Path coordinates count from the box's upper left corner and are not scaled to its size.
    canvas.placed(layer.box.at(0, 0), 0, {1, 1}, [&] {
        tracePath(canvas, path);
        Point low;
        Point high;
        cairo_path_extents(canvas.cairo(), &low.x, &low.y, &high.x, &high.y);
        const Box extent{low.x, low.y, high.x - low.x, high.y - low.y};
        const Paint paint = paintOf(layer, extent, "none");
        if (!layer["color"].present())
            return canvas.stroke(line, lineWidth);
        canvas.fillOutlined(paint, line, lineWidth);
        if (shade <= 0)
            return;
        // Shade lies where the shape does not cover itself when moved towards the light.
        canvas.scoped([&] {
            tracePath(canvas, path);
            canvas.clip();
            // Darkens the whole shape, then repaints it moved right and up, still clipped to its
            // first place. A shade of 10 moves it by 8 and 7, which leaves a dark edge at the
            // lower left. The paint itself is not moved, so the gradient matches the one below.
            canvas.rect(extent).fill(Rgba::hex(0x50203C).faded(0.24));
            canvas.placed({shade * 0.8, -shade * 0.7}, 0, {1, 1}, [&] { tracePath(canvas, path); });
            canvas.fill(paint);
        });
    });
}

} // namespace qm::assets
