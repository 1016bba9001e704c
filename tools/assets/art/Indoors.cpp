/*
 * Paints the indoor sceneries, each put together in indoorPlaces from a far view, a middle and a
 * near floor. The middles start with a backdrop over the whole wall and then add furniture from
 * back to front, repeated across the width by stage.along with dice for variety. The city is
 * shared by all rooms, but only officeMid cuts windows into its wall. Sizes are tied to the step
 * given to stage.along, so widths and steps must change together.
 */
#include "tools/assets/art/Lettering.h"
#include "tools/assets/art/Stage.h"

#include <array>
#include <cmath>

namespace qm::assets {
namespace {

constexpr Rgba kWalnut = Rgba::hex(0x6B4226);
constexpr Rgba kBrass = Rgba::hex(0xD9A84A);
constexpr Rgba kLamplight = Rgba::hex(0xFFE2A0);

void viewOfTheCity(const Stage& stage) {
    stage.sky();
    stage.skyline(stage.horizon * 0.72, 0.65);
    stage.skyline(stage.horizon * 0.52, 0.3);
}

/// Paper above, panelling below.
void wall(const Stage& stage, const Rgba& paper, const Rgba& panelling) {
    // Grown by one unit on each side, so that the paper fully covers the pixels at the edges.
    const Box all = stage.above().inset(-1);
    stage.canvas.rect(all).fill(Paint::down(all, paper.darker(0.28), paper));
    stage.along(28, [&](double x, Dice&) { stage.canvas.rect({x, 0, 11, all.h}).fill(kWhite.faded(0.04)); });
    // Ends one unit below the horizon, 58 above it plus 59 of height, so that no gap shows where
    // the floor begins.
    const Box dado{0, stage.horizon - 58, stage.width, 59};
    stage.canvas.rect(dado).fill(Paint::down(dado, panelling, panelling.darker(0.25)));
    stage.canvas.rect(dado.part(0, 0, 1, 0.09)).rect({0, 0, stage.width, 16}).fill(panelling.lighter(0.15));
    stage.along(80, [&](double x, Dice&) {
        stage.canvas.rect({x - 32, dado.y + 14, 64, 32}).stroke(panelling.darker(0.35), 1.5);
    });
}

void window(const Stage& stage, const Box& opening, const Rgba& frame) {
    Canvas& canvas = stage.canvas;
    canvas.scoped([&] {
        // Replaces the wall instead of painting over it, which leaves nearly clear glass for the
        // far view to show through. So the wall must be painted before this, and the operator must
        // not outlast the scope, or the frame would replace pixels as well.
        cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_SOURCE);
        canvas.rect(opening).fill(
            Paint::linear(opening.at(0, 0), opening.at(1, 1),
                          {{0.2, kWhite.faded(0.04)}, {0.35, kWhite.faded(0.2)}, {0.45, kWhite.faded(0.03)}}));
    });
    // The uprights only join the path here; the stroke of the crossbar below paints all three.
    for (const double across : {1.0 / 3, 2.0 / 3})
        canvas.line({opening.at(across, 0), opening.at(across, 1)});
    canvas.line({opening.at(0, 0.28), opening.at(1, 0.28)}).stroke(frame, 4);
    canvas.rect(opening).stroke(frame, 9);
    stage.block({opening.x - 12, opening.bottom(), opening.w + 24, 9}, frame.lighter(0.2));
}

void pendantLamp(const Stage& stage, double x, double drop) {
    stage.canvas.line({{x, 0}, {x, drop}}).stroke(named("dark"), 2);
    // Glow, bulb and shade follow in this order because the bulb is centred on the shade's lower
    // edge, at drop + 20, and the shade has to hide its upper half.
    stage.canvas.glow({x, drop + 26}, 120, kLamplight.faded(0.5));
    stage.canvas.circle({x, drop + 20}, 9).fill(kLamplight.lighter(0.7));
    const Box shade{x - 26, drop, 52, 20};
    stage.canvas.polygon({shade.at(0.35, 0), shade.at(0.65, 0), shade.at(1, 1), shade.at(0, 1)})
        .fillOutlined(Paint::down(shade, kBrass.lighter(0.3), kBrass.darker(0.25)), kBrass.darker(0.55), 1);
}

void chart(const Stage& stage, const Box& screen, Dice& dice) {
    Canvas& canvas = stage.canvas;
    canvas.rounded(screen, 3).fillOutlined(Paint::down(screen, Rgba::hex(0x18305A), Rgba::hex(0x0C1830)),
                                           Rgba::hex(0x22242C), 3);
    // The count grows with the root of the width, so small screens stay legible: 8 candles for a
    // width of 64, 16 for 220.
    const int candles = static_cast<int>(std::sqrt(screen.w) * 1.1);
    double level = 0.75;
    for (int i = 0; i < candles; ++i) {
        // Levels are fractions of the height from the top, so a smaller one is a higher price, and
        // the uneven range makes prices drift upwards. The limits keep the wicks, which add 0.05
        // at either end, inside the screen.
        const double next = std::clamp(level + dice.between(-0.19, 0.12), 0.14, 0.88);
        const Box body =
            screen.part((i + 0.7) / (candles + 1), std::min(level, next), 0.6 / candles, std::abs(next - level) + 0.02);
        canvas.rect(body).rect(Box::around(body.centre(), {1, body.h + screen.h * 0.1}));
        // Rising is red and falling green, as in the ticker of exchangeMid; change both together.
        canvas.fill(next < level ? Rgba::hex(0xFF5A4A) : Rgba::hex(0x4ADB8A));
        level = next;
    }
}

void officeMid(const Stage& stage) {
    wall(stage, Rgba::hex(0xE4D6BC), Rgba::hex(0x7E9696));
    stage.along(400, [&](double x, Dice& dice) {
        window(stage, {x - 150, 48, 300, stage.horizon - 130}, Rgba::hex(0x4A4038));
        // The things on the desk are painted before the desk itself. The emoji reaches one unit
        // below the desk's top edge, and the desktop drawn later covers that bit, so it seems to
        // stand behind the edge.
        const Box desk = stage.standing(x + dice.between(-40, 40), 170, 52);
        stage.canvas.rect({desk.x + 57, desk.y - 14, 6, 14}).fill(named("slate"));
        chart(stage, {desk.x + 28, desk.y - 52, 64, 38}, dice);
        drawEmoji(stage.canvas, dice.pick(std::array{"☕", "📚", "☎️", "🗂️"}),
                  {desk.x + 116, desk.y - 27, 28, 28});
        stage.block(desk.part(0.03, 0, 0.3, 1), kWalnut);
        stage.block(desk.part(0.91, 0, 0.06, 1), kWalnut);
        stage.block(desk.part(0, 0, 1, 0.18), kWalnut.lighter(0.3), 2);
        // Windows are 300 wide in a step of 400, and the plant, 76 wide, stands in the 100 of bare
        // wall between two of them.
        drawEmoji(stage.canvas, "🪴", stage.standing(x + 198, 76, 86));
        pendantLamp(stage, x + 198, 70);
    });
}

void parquetNear(const Stage& stage) {
    stage.floor(Rgba::hex(0xB98852), 190, 13);
}

void column(const Stage& stage, double x) {
    const Rgba marble = Rgba::hex(0xEFE6D4);
    const Box shaft = stage.standing(x, 48, stage.horizon);
    // The brightest stop lies left of the middle and the right edge is darkest, which makes the
    // flat shaft look round and lit from the left.
    stage.canvas.rect(shaft).fill(Paint::linear(shaft.at(0, 0), shaft.at(1, 0),
                                                {{0, marble.darker(0.2)}, {0.3, marble}, {1, marble.darker(0.35)}}));
    for (const double flute : {0.2, 0.4, 0.6, 0.8})
        stage.canvas.line({shaft.at(flute, 0), shaft.at(flute, 1)}).stroke(kBlack.faded(0.08), 2);
    stage.block(stage.standing(x, 68, 22), marble.darker(0.1), 3);
    stage.block({x - 34, 14, 68, 20}, kBrass, 4);
}

void exchangeMid(const Stage& stage) {
    wall(stage, Rgba::hex(0x3E5478), Rgba::hex(0x4A3426));
    // Below the heads-up bar, which covers the top 62 points of a home scenery.
    const Box ticker{0, 70, stage.width, 26};
    stage.canvas.rect(ticker).fill(Rgba::hex(0x10131C));
    stage.along(107, [&](double x, Dice& dice) {
        const bool up = dice.chance(0.6);
        const std::string quote = (up ? "▲ " : "▼ ") + std::to_string(static_cast<int>(dice.between(1000, 9999)));
        Lettering(quote, 16, Typeface::Bold)
            .draw(stage.canvas, Box::around({x, ticker.centre().y}, {100, 24}),
                  {.color = Rgba::hex(up ? 0xFF6A5A : 0x4ADB8A)});
    });
    stage.along(320, [&](double x, Dice& dice) {
        // Starts below the ticker, which ends at 96, and stays 7 above the panelling: a horizon of
        // 300 gives a height of 125, ending at 235 where the panelling starts at 242. From a
        // horizon of 325 on, the height stays 150.
        const Box screen{x - 110, 110, 220, std::min(150.0, stage.horizon - 175)};
        stage.canvas.glow(screen.inset(-60), Rgba::hex(0x6AA8FF).faded(0.4));
        chart(stage, screen, dice);
        // Screens reach 110 to either side in a step of 320, so a column halfway between them, 68
        // wide at its ends, covers neither.
        column(stage, x + 160);
    });
}

void marbleNear(const Stage& stage) {
    stage.floor(Rgba::hex(0xE2D8C4), 110, 8, Rgba::hex(0xB3A48C));
}

/// Cases along the wall, each shelf filled by `stock`.
void shelves(const Stage& stage, const std::function<void(const Box&, Dice&)>& stock) {
    stage.along(320, [&](double x, Dice& dice) {
        const Box all = stage.standing(x, 236, stage.horizon - 62);
        stage.block(all, kWalnut);
        stage.block({all.x - 8, all.y - 8, all.w + 16, 14}, kWalnut.lighter(0.2), 3);
        // Shelves are 50 high in steps of 58, which leaves 8 of wood between them. The test keeps
        // the lowest one more than 12 above the horizon.
        for (double y = all.y + 14; y + 62 < stage.horizon; y += 58) {
            const Box shelf{all.x + 10, y, all.w - 20, 50};
            stage.canvas.rect(shelf).fill(Paint::down(shelf, kWalnut.darker(0.7), kWalnut.darker(0.35)));
            stock(shelf, dice);
        }
    });
    // A second round, because the glow of a lamp spills over the cases on both sides, and the next
    // case would otherwise be painted over it.
    stage.along(320, [&](double x, Dice&) { pendantLamp(stage, x + 160, 96); });
}

void shopMid(const Stage& stage) {
    wall(stage, Rgba::hex(0xC9925A), kWalnut);
    shelves(stage, [&](const Box& shelf, Dice& dice) {
        // The fifth item ends at 0.02 + 0.195 * 4 + 0.17 = 0.97 of the shelf, so all five fit.
        for (int i = 0; i < 5; ++i)
            drawEmoji(stage.canvas,
                      dice.pick(std::array{"🏺", "🎁", "💼", "👜", "🍯", "🧭", "⏰", "🎩", "🍾", "📻", "👑", "🧸",
                                           "🫖", "💎"}),
                      shelf.part(0.02 + 0.195 * i, 0.24, 0.17, 0.76));
    });
    stage.pennants(16, 320);
}

void studyMid(const Stage& stage) {
    wall(stage, Rgba::hex(0x3F6452), kWalnut);
    shelves(stage, [&](const Box& shelf, Dice& dice) {
        // The loop moves on by the width of each book. The widest is under 16, so the test ensures
        // that no book sticks out of the shelf.
        for (double x = shelf.x + 2; x + 16 < shelf.right();) {
            const double height = dice.between(32, 46);
            const Box book{x, shelf.bottom() - height, dice.between(8, 15), height};
            x += book.w + (dice.chance(0.08) ? 14 : 0.8);
            stage.block(book, Rgba::hex(dice.pick(std::array{0x9A3428U, 0x2F5A84U, 0x3E7448U, 0xC9A05AU, 0x5E3E6EU})),
                        1);
            stage.canvas.rect(book.part(0, 0.16, 1, 0.05)).rect(book.part(0, 0.78, 1, 0.05)).fill(kBrass.faded(0.8));
        }
    });
}

void theatreMid(const Stage& stage) {
    Canvas& canvas = stage.canvas;
    const Rgba velvet = Rgba::hex(0xA82230);
    const Box all = stage.above().inset(-1);
    canvas.rect(all).fill(velvet.darker(0.5));
    stage.along(40, [&](double x, Dice& dice) {
        // Folds are 44 wide in a step of 40, and the overlap leaves no gaps.
        const Box fold{x - 22, 0, 44, all.h};
        canvas.rect(fold).fill(
            Paint::linear(fold.at(0, 0), fold.at(1, 0),
                          {{0, velvet.darker(0.55)}, {dice.between(0.3, 0.6), velvet}, {1, velvet.darker(0.55)}}));
    });
    canvas.rect(all).fill(Paint::down(all, kBlack.faded(0.45), kBlack.faded(0)));
    stage.along(160, [&](double x, Dice&) {
        // Centred at 10 and 120 high, so only the lower part hangs into view, down to 70.
        const Box swag = Box::around({x, 10}, {190, 120});
        canvas.ellipse(swag).fillOutlined(
            Paint::radial(swag, {{0.3, velvet.darker(0.5)}, {0.8, velvet}, {1, velvet.darker(0.3)}}), kBrass, 4);
    });
    stage.along(480, [&](double x, Dice&) {
        // The beams come last so that they light the curtain and the swags; each widens from 28 at
        // the top to 340 at the bottom.
        canvas.polygon({{x - 14, 0}, {x + 14, 0}, {x + 170, all.h}, {x - 170, all.h}})
            .fill(Paint::down(all, kLamplight.faded(0.5), kLamplight.faded(0.08)));
    });
}

} // namespace

std::vector<Place> indoorPlaces() {
    return {{"office", viewOfTheCity, officeMid, parquetNear},
            {"exchange", viewOfTheCity, exchangeMid, marbleNear},
            {"shop", viewOfTheCity, shopMid, parquetNear},
            {"study", viewOfTheCity, studyMid, parquetNear},
            {"theatre", viewOfTheCity, theatreMid, parquetNear}};
}

} // namespace qm::assets
