/*
 * Draws a recipe as a tree of layers. drawPicture creates the canvas and drawLayer serves nested
 * layers; both go through draw, which settles place, time, opacity and blend, then drawFinished,
 * which adds effects on a canvas of their own if needed, and drawPlaced, which runs the style's
 * function and comes back to drawLayer for each child. Keys count as read while drawing, so
 * drawPicture can check for leftovers only at the end. The icon and text of a layer are laid out
 * by decorate.
 */
#include "tools/assets/art/Layer.h"

#include "tools/assets/art/Filters.h"
#include "tools/assets/art/Lettering.h"
#include "tools/assets/art/Shape.h"
#include "tools/assets/art/Styles.h"

#include <cmath>

namespace qm::assets {
namespace {

// The message in drawPicture repeats this number.
constexpr double kLargestSide = 4096;

struct Style {
    std::string_view name;
    void (*draw)(const Layer&);
    /// How far the shadow reaches unless the recipe says.
    double shadow = 0;
};

constexpr Style kStyles[] = {
    {"plain", drawPlain},         {"panel", drawPanel},     {"well", drawWell},       {"button", drawButton, 2},
    {"frame", drawFrame},         {"bar", drawBar},         {"badge", drawBadge, 2},  {"banner", drawBanner, 3},
    {"icon", drawIcon, 2},        {"caption", drawCaption}, {"sign", drawSign},       {"fill", drawFill},
    {"divider", drawDivider},     {"drawing", drawDrawing}, {"glow", drawGlow},       {"halo", drawHalo},
    {"rays", drawRays},           {"ring", drawRing},       {"burst", drawBurst},     {"sparkle", drawSparkle},
    {"slash", drawSlash},         {"shine", drawShine},     {"flame", drawFlame},     {"smoke", drawSmoke},
    {"lightning", drawLightning}, {"comet", drawComet},     {"orbit", drawOrbit},     {"rise", drawRise},
    {"bubble", drawBubble},       {"cloud", drawCloud},     {"scenery", drawScenery}, {"map", drawMap},
    {"figure", drawFigure},
};

struct Blend {
    std::string_view name;
    cairo_operator_t mode;
};

constexpr Blend kBlends[] = {{"over", CAIRO_OPERATOR_OVER},
                             {"add", CAIRO_OPERATOR_ADD},
                             {"atop", CAIRO_OPERATOR_ATOP},
                             {"under", CAIRO_OPERATOR_DEST_OVER},
                             {"erase", CAIRO_OPERATOR_DEST_OUT}};

/// What is done to a layer's pixels after it is drawn.
struct Finish {
    // Members are initialised in the order of their declaration, so glow and stroke must stay
    // declared before the widths that look at their alpha. Naming a colour alone is enough to get
    // a glow of 8 or a stroke of 2.
    Finish(const Recipe& recipe, const Style& style)
        : shadow(recipe["shadow"].number(style.shadow)),
          glow(colorOf(recipe["glow"], "none")),
          glowWidth(recipe["glowWidth"].number(glow.a > 0 ? 8 : 0)),
          stroke(colorOf(recipe["stroke"], "none")),
          strokeWidth(recipe["strokeWidth"].number(stroke.a > 0 ? 2 : 0)),
          tint(colorOf(recipe["tint"], "none")),
          blur(recipe["blur"].number(0)),
          brightness(recipe["brightness"].number(1)),
          grey(recipe["grey"].flag()) {}

    // Stroke, shadow and glow are covered by reach(). A shadow of 4 is blurred by 4 pixels and
    // moved down by 2, hence the factor of 1.5; with a stroke of 2 and a glow of 8 the reach is 2
    // + max(6, 8) = 10.
    bool needed() const { return reach() > 0 || tint.a > 0 || blur > 0 || brightness != 1 || grey; }
    /// How far the finish spreads beyond what was drawn.
    double reach() const { return strokeWidth + std::max(shadow * 1.5, glowWidth); }

    // The order matters. Tint and blur change the layer itself, before its silhouette is taken.
    // Stroke, shadow and glow then each go beneath all that is there, and each starts from the
    // result so far, so a stroked layer casts the shadow of its stroke too. Grey and brightness
    // come last and change the effects as well.
    Canvas applyTo(Canvas drawn) const {
        const Box box = drawn.box();
        // Colours only where the layer has pixels; the alpha of the tint sets its strength.
        if (tint.a > 0)
            drawn.atop([&] { drawn.rect(box).fill(tint); });
        if (blur > 0)
            drawn = blurred(drawn, blur);
        const auto putUnder = [&](const Canvas& silhouette, Point offset, const Rgba& color) {
            cairo_set_operator(drawn.cairo(), CAIRO_OPERATOR_DEST_OVER);
            drawn.mask(silhouette, offset, color);
        };
        if (strokeWidth > 0)
            putUnder(widened(drawn, strokeWidth), {}, stroke);
        if (shadow > 0)
            putUnder(blurred(drawn, shadow), {0, std::round(shadow * 0.5)}, kBlack.faded(0.55));
        if (glowWidth > 0)
            putUnder(blurred(widened(drawn, glowWidth * 0.3), glowWidth * 0.7), {}, glow);
        if (grey)
            makeGrey(drawn);
        if (brightness != 1)
            brighten(drawn, brightness);
        return drawn;
    }

    double shadow;
    Rgba glow;
    double glowWidth;
    Rgba stroke;
    double strokeWidth;
    Rgba tint;
    double blur;
    double brightness;
    bool grey;
};

const Style& styleOf(const Recipe& recipe) {
    return choose(kStyles, recipe["style"], "plain");
}

/// Where the layer lies, and how it is turned about its middle.
struct Placement {
    Placement(const Recipe& recipe, const Box& parent)
        : size(pointOf(recipe["size"], {parent.w, parent.h})),
          scale(pointOf(recipe["scale"], {1, 1})),
          angle(recipe["rotate"].number(0) * kDegree) {
        const Point at = pointOf(recipe["at"], {parent.w / 2, parent.h / 2}) + pointOf(recipe["shift"], {});
        // Recipes measure from the parent's bottom left with y upwards, the canvas from the top.
        // In a parent of 200 by 100 at the origin, an `at` of 50, 20 gives the centre 50, 80.
        centre = {parent.x + at.x, parent.bottom() - at.y};
        scale.x *= recipe["flip"].flag() ? -1 : 1;
    }

    Point size;
    Point scale;
    double angle;
    Point centre;
};

void drawPlaced(Canvas& canvas, const Recipe& recipe, const Placement& place, double margin, double time) {
    canvas.placed(place.centre, place.angle, place.scale, [&] {
        // Inside placed, the origin is the middle of the layer. The margin shrinks only the box of
        // the layer's own style; children are placed in the whole one.
        const Box whole = Box::around({}, place.size);
        styleOf(recipe).draw({canvas, recipe, whole.inset(recipe["margin"].number(margin)), time});
        for (const Recipe& child : recipe["layers"].list())
            drawLayer(canvas, child, whole, time);
    });
}

void drawFinished(Canvas& canvas, const Recipe& recipe, const Placement& place, double margin, double time) {
    const Finish finish(recipe, styleOf(recipe));
    if (!finish.needed())
        return drawPlaced(canvas, recipe, place, margin, time);
    // The own canvas has the size of the target and takes over its transform, so the layer lands
    // on the pixels it would have had there. Both then return to the identity, since the effects
    // and the copy work on pixels. Effect widths are therefore not scaled along with the layer.
    Canvas drawn(canvas.box().at(1, 1));
    cairo_matrix_t transform;
    cairo_get_matrix(canvas.cairo(), &transform);
    cairo_set_matrix(drawn.cairo(), &transform);
    drawPlaced(drawn, recipe, place, margin, time);
    cairo_identity_matrix(drawn.cairo());
    canvas.scoped([&] {
        cairo_identity_matrix(canvas.cairo());
        canvas.image(finish.applyTo(std::move(drawn)), canvas.box());
    });
}

void draw(Canvas& canvas, const Recipe& recipe, const Box& parent, double margin, double time) {
    const Placement place(recipe, parent);
    const Point during = pointOf(recipe["during"], {0, 1});
    // Maps the span of `during` to 0 to 1: with 0.25 to 0.75, a time of 0.5 becomes 0.5 and 0.75
    // becomes 1. Children receive this time, so their own spans are relative to it.
    const double ownTime = (time - during.x) / (during.y - during.x);
    // Cairo draws nothing at a scale of nothing, and then no key would count as read. Put this way, a time that is no
    // number draws nothing too.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(ownTime >= 0 && ownTime <= 1) || std::abs(place.scale.x * place.scale.y) < 1e-4)
        return recipe.markAllRead();
    const double opacity = std::clamp(recipe["opacity"].number(1), 0.0, 1.0);
    const cairo_operator_t mode = choose(kBlends, recipe["blend"], "over").mode;
    const auto drawIt = [&] { drawFinished(canvas, recipe, place, margin, ownTime); };
    // A layer's own layers blend with it alone, and not with whatever lies below.
    if (opacity == 1 && mode == CAIRO_OPERATOR_OVER && !recipe["layers"].present())
        return drawIt();
    canvas.scoped([&] {
        // Set inside the scope, so that the next layer does not inherit the blend.
        cairo_set_operator(canvas.cairo(), mode);
        canvas.grouped(opacity, drawIt);
    });
}

struct Arrangement {
    Box icon;
    Box text;
    double textSize;
};

Arrangement arrange(const Box& room, bool hasIcon, bool hasText) {
    const double side = room.shorter();
    // A lone icon or text gets the whole room. Up to a height of 40 the text takes 0.62 of it,
    // beyond that it grows more slowly: 44 for a height of 100.
    if (!hasIcon || !hasText)
        return {Box::around(room.centre(), {side * 0.92, side * 0.92}), room,
                std::min(room.h * 0.62, 12 + room.h * 0.32)};
    // In a wide room the icon stands to the left of the text: in 200 by 40 the icon is 36 wide and
    // the text starts at 38. Otherwise the text goes below and may overlap the icon and stick out
    // at the sides.
    if (room.w > 1.7 * room.h)
        return {{room.x, room.y + side * 0.05, side * 0.9, side * 0.9},
                {room.x + side * 0.95, room.y, room.w - side * 0.95, room.h},
                room.h * 0.58};
    return {room.part(0, 0, 1, 0.76), room.part(-0.1, 0.66, 1.2, 0.38), room.h * 0.28};
}

} // namespace

Canvas drawPicture(const Recipe& recipe, double time) {
    const Point size = pointOf(recipe["size"]);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide)
        recipe.fail("a side is 1 to 4096 pixels long");
    Canvas canvas(size);
    try {
        // The outermost layer is inset by the reach of its effects, so that they fit on the
        // canvas. Nested layers get no such margin.
        draw(canvas, recipe, canvas.box(), std::round(Finish(recipe, styleOf(recipe)).reach()), time);
    } catch (const ContentError&) {
        throw;
    } catch (const std::runtime_error& error) {
        // Other runtime errors are reported through the recipe, while a ContentError passes on
        // unchanged.
        recipe.fail(error.what());
    }
    recipe.requireAllRead();
    return canvas;
}

void drawLayer(Canvas& canvas, const Recipe& recipe, const Box& parent, double time) {
    draw(canvas, recipe, parent, 0, time);
}

void decorate(const Layer& layer, const Box& room, const Rgba& ground) {
    const Recipe icon = layer["icon"];
    const std::string text = layer["text"].text("");
    const Arrangement usual = arrange(room, icon.flag(), !text.empty());
    // Shifts the centre, with y upwards, and applies the size around it, so a larger icon grows to
    // all sides.
    const auto moved = [&](const Box& box, std::string_view key, Point size) {
        const Point shift = pointOf(layer[key], {});
        return Box::around(box.centre() + Point{shift.x, -shift.y}, size);
    };
    const bool lightGround = ground.luminance() > 0.68;
    const Box iconBox = moved(usual.icon, "iconShift", pointOf(layer["iconSize"], {usual.icon.w, usual.icon.h}));
    // Icon colour, text size and ink are read even if there is no icon or text, so those keys
    // still count as read.
    const Rgba iconColor = colorOf(layer["iconColor"], "cream");
    if (icon.flag())
        drawSymbol(layer.canvas, icon, iconBox, iconColor);

    const double size = layer["textSize"].number(usual.textSize);
    const Ink defaults{.color = named(lightGround && !icon.flag() ? "brown" : "cream"),
                       .outline = ground.darker(0.72).mixed(named("ink"), 0.3)};
    const Ink ink = Ink::read(layer.recipe, "textColor", defaults, size);
    // A text size above the usual one also makes the box taller: a size of 40 needs at least 52.
    const Box textBox = moved(usual.text, "textShift", {usual.text.w, std::max(usual.text.h, size * 1.3)});
    if (!text.empty())
        Lettering(text, size, ink.typeface).draw(layer.canvas, textBox, ink);
}

void drawSymbol(Canvas& canvas, const Recipe& symbol, const Box& box, const Rgba& color) {
    const std::string name = symbol.text();
    // A byte with its top bit set is not ASCII, so the symbol is taken for an emoji, which ignores
    // the colour. Plain ASCII names a shape.
    if (std::ranges::any_of(name, [](char byte) { return byte & 0x80; }))
        return drawEmoji(canvas, name, box);
    const Box square = Box::around(box.centre(), Point{box.shorter(), box.shorter()} * 0.72);
    Shape(symbol, {}, 4).trace(canvas, square);
    // The outline is a twelfth of the side, within 1 to 3: a square of 24 gets 2.
    canvas.fillOutlined(Paint::down(square, color.lighter(0.5), color.darker(0.1)), color.darker(0.75).faded(0.9),
                        std::clamp(square.w / 12, 1.0, 3.0));
}

} // namespace qm::assets
