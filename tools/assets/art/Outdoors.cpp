/*
 * Paints the outdoor backdrops: a place is a far, a middle and a near painter, tied to a name in
 * the table at the end. The painters measure from the stage's horizon and width, so a drawing
 * adapts to stages of other sizes. Repeated motifs go through along, which hands its callback a
 * position and a Dice to vary that copy. Helpers such as shopFront, ship and crane draw one object
 * into a given box. Painting order is depth: later shapes cover earlier ones, and many seams and
 * feet are hidden that way.
 */
#include "tools/assets/art/Lettering.h"
#include "tools/assets/art/Shape.h"
#include "tools/assets/art/Stage.h"

#include <array>
#include <cmath>

namespace qm::assets {
namespace {

/// Traces a path drawn in a box of 100 by 100 over `box`.
Canvas& traced(const Stage& stage, const Box& box, const char* path) {
    // The path is scaled by a hundredth of the box, so x = 50 in a box 34 wide lands 17 from its
    // left edge. It is left unpainted on the returned canvas for the caller to fill or stroke,
    // which happens after the scaled block has ended.
    stage.canvas.placed(box.at(0, 0), 0, {box.w / 100, box.h / 100}, [&] { tracePath(stage.canvas, path); });
    return stage.canvas;
}

void awning(const Stage& stage, const Box& box, const Rgba& color) {
    // Setting the lowest bit makes the count odd, so both end stripes get the awning's own colour:
    // a width of 150 gives 10, then 11. It also keeps the count at 1 or more for widths under 14,
    // so the divisions below are sound.
    const int stripes = static_cast<int>(box.w / 14) | 1;
    for (int i = 0; i < stripes; ++i) {
        const Box stripe = box.part(1.0 * i / stripes, 0, 1.0 / stripes, 1);
        const Rgba tone = i % 2 ? stage.lit(0xFFF4E0) : color;
        // The square upper part and the rounded whole are filled as one shape, which leaves round
        // corners at the lower hem alone.
        stage.canvas.rect(stripe.part(0, 0, 1, 0.7)).rounded(stripe, 7).fill(Paint::down(box, tone.darker(0.18), tone));
    }
}

void shopFront(const Stage& stage, const Box& front, Dice& dice) {
    // The yellow skips stage.lit, so the shop glows by itself. The amount of brown mixed in falls
    // as the lamps rise: 0.55 at lamps 0, 0.2 at lamps 0.5.
    const Rgba inside = Rgba::hex(0xFFD58A).mixed(stage.lit(0x6A4A30), 0.55 - stage.light.lamps * 0.7);
    stage.canvas.rect(front).fillOutlined(Paint::down(front, inside.darker(0.3), inside), stage.lit(0x3C2A20), 2);
    // Picked once before the loop, so a shop shows a row of one kind of ware.
    const char* ware = dice.pick(std::array{"🍊", "🍉", "🏺", "🍞", "🎁", "🍵", "💐", "🍎", "👒", "🥟"});
    // Wares are 20 wide and 24 apart, and the test keeps the last one more than 2 clear of the
    // right edge. A front 138 wide holds five, at offsets 5, 29, 53, 77 and 101.
    for (double x = front.x + 5; x + 22 < front.right(); x += 24)
        drawEmoji(stage.canvas, ware, {x, front.bottom() - 33, 20, 20});
    // Painted after the wares, whose lowest unit it covers, so they seem to stand behind the
    // counter.
    stage.block({front.x, front.bottom() - 14, front.w, 14}, stage.lit(0x8A5A34));
    awning(stage, {front.x - 6, front.y - 8, front.w + 12, 22},
           stage.lit(dice.pick(std::array{0xD8402FU, 0x2E9B7CU, 0xE8962AU, 0x3C78C8U})));
}

void cityFar(const Stage& stage) {
    stage.sky();
    // The taller row goes first, so that it shows above the lower one painted over it. The place
    // "skyline" uses this painter too, so a change here alters both.
    stage.skyline(stage.horizon * 0.62, 0.68);
    stage.skyline(stage.horizon * 0.5, 0.3);
}

void cityMid(const Stage& stage) {
    stage.along(165, [&](double x, Dice& dice) {
        // The widest house is 140 and the shift at most 12 either way, so at a spacing of 165
        // neighbouring centres stay at least 141 apart and the houses do not overlap.
        const Box house = stage.standing(x + dice.between(-12, 12), dice.between(104, 140),
                                         70 + stage.horizon * dice.between(0.12, 0.48));
        const Rgba wall = stage.lit(dice.pick(std::array{0xC98F6BU, 0x8FA3BFU, 0xDCC7A1U, 0xB5675AU, 0x7F9C9AU}));
        // Starts at most halfway along the house and is 36 wide, so it stays on the roof even at
        // the least width: 52 + 36 = 88 of 104.
        stage.block({house.x + house.w * dice.between(0.1, 0.5), house.y - 18, 36, 18}, wall.darker(0.2));
        stage.block(house, wall);
        stage.block({house.x - 4, house.y - 4, house.w + 8, 8}, wall.lighter(0.25));
        // The 84 taken off the height is 16 above the windows, 52 for the shop front and 16
        // between them, into which the awning reaches 8. Keep it in step with the 52 below.
        stage.windows({house.x + 10, house.y + 16, house.w - 26, house.h - 84}, {13, 17}, {9, 10}, dice);
        shopFront(stage, {house.x + 12, stage.horizon - 52, house.w - 30, 52}, dice);
    });
    // A second pass after the houses, so that trees and lamps stand in front of every one of them.
    stage.along(330, [&](double x, Dice& dice) {
        stage.tree({x, stage.horizon}, dice.between(90, 115), stage.lit(0x56A848), dice);
        stage.streetLamp(x + 160);
    });
}

void cityNear(const Stage& stage) {
    stage.floor(stage.lit(0xC9BBAA), 110, 9);
}

void ship(const Stage& stage, const Box& box, Dice& dice) {
    stage.block(box.part(0.1, 0.22, 0.16, 0.5), stage.lit(0xF4F0E6));
    stage.windows(box.part(0.11, 0.27, 0.13, 0.3), {4, 4}, {3, 4}, dice);
    stage.block(box.part(0.14, 0, 0.06, 0.23), stage.lit(0xD8402F));
    // The first five containers fill the lower row; the next five form the upper row, where the
    // dice leave some out. Number 7 goes in column 2 at 0.3 + 0.22 = 0.52 of the width. The upper
    // row ends at 0.545, just above the lower one at 0.55.
    for (int i = 0; i < 10; ++i)
        if (i < 5 || dice.chance(0.7))
            stage.block(box.part(0.3 + 0.11 * (i % 5), i < 5 ? 0.55 : 0.41, 0.105, 0.135),
                        stage.lit(dice.pick(std::array{0xD8583AU, 0x3C82C8U, 0xE8B23AU, 0x45A07AU})));
    // The hull comes after the cargo and hides the foot of the lower row, which reaches 0.685
    // where the deck lies at 0.68.
    traced(stage, box, "M2 68 L86 68 L100 58 L90 100 L7 100 Z").fill(stage.lit(0x27395C));
    traced(stage, box, "M6 92 L92 92 L90 100 L7 100 Z").fill(stage.lit(0xB83A2C));
}

void harbourFar(const Stage& stage) {
    // The copy has a higher horizon, since y grows downwards. Sky and hills end at this far shore
    // and the water fills the ground below it, while the caller's stage keeps its own horizon.
    Stage shore = stage;
    shore.horizon -= 85;
    shore.sky();
    shore.ridge(80, 0.35, stage.distant(0x4A7A86, 0.55));
    stage.water(shore.ground());
    stage.along(620, [&](double x, Dice& dice) {
        const double length = dice.between(170, 250);
        // Taking the height off again puts the hull's bottom 40 below the far shore whatever the
        // ship's length: one 200 long is 66 high and starts 26 above the shore line.
        ship(stage, {x - 150, shore.horizon + 40 - length * 0.33, length, length * 0.33}, dice);
        traced(stage, {x + 190, shore.horizon - 22, 34, 40},
               "M50 0 L92 78 L50 78 Z M44 14 L44 78 L10 78 Z M4 84 L96 84 L80 100 L18 100 Z")
            .fill(stage.lit(0xFFF8EC));
    });
}

void crane(const Stage& stage, const Box& box) {
    const Rgba steel = stage.lit(0xE8742C);
    // Legs, braces and boom are separate strokes of one path, so they share a single width and
    // colour.
    traced(stage, box, "M22 100 L30 22 L42 22 L50 100 M24 80 L48 80 L26 60 L46 60 L28 41 L44 41 L30 22 M4 22 L100 22")
        .stroke(steel, 6);
    traced(stage, box, "M6 22 L36 0 L96 22 M36 0 L36 22 M84 22 L84 48").stroke(steel.darker(0.4), 2);
    stage.block(box.part(0.06, 0.22, 0.18, 0.09), stage.lit(0xEDE6D6), 2);
    // The load spans 0.72 to 0.96, so its middle is at 0.84, right under the cable traced down at
    // x = 84. Move both together.
    stage.block(box.part(0.72, 0.48, 0.24, 0.1), stage.lit(0x3C82C8));
}

void harbourMid(const Stage& stage) {
    stage.along(640, [&](double x, Dice& dice) {
        // A share of the horizon keeps the crane below the upper edge on low stages: a horizon of
        // 200 gives 160. From 312.5 upwards the cap of 250 holds.
        const double height = std::min(250.0, stage.horizon * 0.8);
        crane(stage, stage.standing(x + 190, height * 0.9, height));
        for (int i = 0; i < 5; ++i) {
            // Three containers at the bottom and two on top, shifted by 30 to rest on them. Number
            // 4 is row 1, column 1, so it starts at x - 310 + 74 + 30 = x - 206.
            const int row = i / 3;
            const Box box{x - 310 + (i % 3) * 74 + row * 30, stage.horizon - 35 * (1 + row), 72, 35};
            stage.block(box, stage.lit(dice.pick(std::array{0xD8583AU, 0x3C82C8U, 0xE8B23AU, 0x45A07AU})));
            for (double rib = 6; rib < box.w; rib += 7)
                stage.canvas.rect({box.x + rib, box.y + 4, 1.6, box.h - 8}).fill(kBlack.faded(0.16));
        }
        stage.streetLamp(x + 40);
    });
    // The rope is as long as the spacing, so it ends where the next one starts; change both 107s
    // together. The post is painted after its rope and covers the joint.
    stage.along(107, [&](double x, Dice&) {
        const double y = stage.horizon - 20;
        stage.canvas.curve({{x, y}, {x + 27, y + 8}, {x + 80, y + 8}, {x + 107, y}}).stroke(stage.lit(0xD9BE8A), 2.5);
        stage.block(stage.standing(x, 11, 28), stage.lit(0x6B4A2E), 3);
    });
}

void deckNear(const Stage& stage) {
    stage.floor(stage.lit(0xC79A62), 300, 12);
}

void sweptRoof(const Stage& stage, const Box& box, const Rgba& tiles) {
    // The eaves flare to the full width at 70 and are drawn in again below, which gives the roof
    // its upturned corners.
    const char* outline = "M14 0 L86 0 Q90 62 100 70 Q96 100 86 100 L14 100 Q4 100 0 70 Q10 62 14 0 Z";
    traced(stage, box, outline).fill(Paint::down(box, tiles.lighter(0.15), tiles.darker(0.2)));
    // Tile lines lie 8 units apart whatever the width: a roof 212 wide gets 19 of them. They fan
    // out downwards from the middle, so a line at 0.16 on top ends near 0.11, while one at 0.5
    // would stay upright.
    for (double share = 0.16; share < 0.86; share += 8 / box.w)
        stage.canvas.line({box.at(share, 0.05), box.at(0.5 + (share - 0.5) * 1.14, 0.94)})
            .stroke(tiles.darker(0.4).faded(0.5), 1.2);
    // The negative heights lie above the box on purpose, so the ends of the ridge curl up past the
    // roof.
    stage.canvas.line({box.at(0.12, -0.12), box.at(0.16, 0), box.at(0.84, 0), box.at(0.88, -0.12)})
        .stroke(tiles.darker(0.3), 4);
}

void marketFar(const Stage& stage) {
    stage.sky();
    stage.ridge(stage.horizon * 0.8, 0.45, stage.distant(0x4E7C8C, 0.62));
    stage.along(700, [&](double x, Dice&) {
        const Rgba color = stage.distant(0x6A4048, 0.42);
        // Storeys narrow from 70 to 28. They rise by 0.085 of the horizon but are 0.09 high, so
        // neighbours overlap a little and no gap of sky opens between them.
        for (int storey = 0; storey < 7; ++storey) {
            const Box walls = Box::around({x + 110, stage.horizon * (0.82 - 0.085 * storey)},
                                          {70.0 - 7 * storey, stage.horizon * 0.09});
            stage.canvas.rect(walls).fill(color);
            traced(stage, {walls.x - 18, walls.y - 8, walls.w + 36, 14},
                   "M50 -40 Q70 70 100 50 L88 100 L12 100 L0 50 Q30 70 50 -40 Z")
                .fill(color.darker(0.15));
        }
    });
    // Painted last to hide the pagodas' feet, which end at about 0.865 of the horizon and would
    // otherwise hang above the ground.
    stage.ridge(stage.horizon * 0.45, 0.3, stage.distant(0x3F7A5A, 0.35));
}

void marketMid(const Stage& stage) {
    constexpr double kHouseSpacing = 192;
    static constexpr const char* kShopNames[] = {"聚宝斋", "老字号", "百味居", "万通行", "清风阁", "锦绣坊", "德顺昌"};
    stage.along(kHouseSpacing, [&](double x, Dice& dice) {
        // The window box below takes 108 off the height, so the tall houses keep 52 for windows
        // and the low ones 0.
        const Box house = stage.standing(x, 168, dice.chance(0.6) ? 160 : 108);
        const Rgba timber = stage.lit(0x8A2E20);
        const Rgba tiles = stage.lit(dice.pick(std::array{0x4C5A70U, 0x3F6E68U, 0x5E5560U}));
        stage.block(house, stage.lit(0xF0E2C6));
        stage.windows({house.x + 14, house.y + 14, house.w - 28, house.h - 108}, {24, 30}, {12, 30}, dice);
        for (const double side : {0.0, 0.95})
            stage.block(house.part(side, 0, 0.05, 1), timber);
        // The roof overhangs by 22 on both sides, which makes it 212 wide at a spacing of 192, so
        // neighbouring roofs overlap by 20. Its lowest 6 units cover the top of the wall.
        sweptRoof(stage, {house.x - 22, house.y - 32, house.w + 44, 38}, tiles);
        shopFront(stage, {house.x + 16, stage.horizon - 56, house.w - 32, 56}, dice);
        const Box board = Box::around({x, stage.horizon - 84}, {84, 26});
        stage.canvas.rounded(board, 3).fillOutlined(stage.lit(0x38221A), stage.lit(0xD9A441), 1.5);
        // Wrapping x by the width gives a house past the left edge the number of its twin on the
        // right. With a width of 1000, x = -96 and x = 904 both give 904 / 192, number 4, and so
        // the same sign. This needs x no less than -width, as a negative number would index before
        // the array.
        const int houseNumber = static_cast<int>(std::fmod(x + stage.width, stage.width) / kHouseSpacing);
        Lettering(kShopNames[houseNumber % std::size(kShopNames)], 19, Typeface::Serif)
            .draw(stage.canvas, board, {.color = named("yellow")});
        for (const double side : {-1, 1})
            stage.lantern({x + side * 76, house.y + 24}, 10);
    });
}

void marketNear(const Stage& stage) {
    stage.floor(stage.lit(0xB9B2A4), 72, 11);
}

void hillsFar(const Stage& stage) {
    stage.sky();
    stage.ridge(stage.horizon * 0.55, 0.3, stage.distant(0x4F8CA0, 0.6));
    stage.ridge(stage.horizon * 0.32, 0.2, stage.distant(0x5AA85A, 0.3));
}

void campusMid(const Stage& stage) {
    Canvas& canvas = stage.canvas;
    stage.along(640, [&](double x, Dice& dice) {
        const Rgba brick = stage.lit(0xC4664A);
        const Rgba stone = stage.lit(0xF5EAD2);
        const Rgba slate = stage.lit(0x47607A);
        const Box hall = stage.standing(x, 380, 108);
        // Capped like the harbour's crane to leave sky above it; the spire adds another 52. The
        // tower is painted after the hall, so it covers the middle of the hall's windows.
        const Box tower = stage.standing(x, 78, std::min(200.0, stage.horizon * 0.7));
        stage.block(hall, brick);
        // One unit higher than its offset, so the roof overlaps the wall and no seam shows.
        traced(stage, {hall.x - 10, hall.y - 32, hall.w + 20, 33}, "M7 0 L93 0 L100 100 L0 100 Z").fill(slate);
        canvas.rect(hall.part(0, 0.48, 1, 0.04)).rect(hall.part(0, 0, 1, 0.04)).fill(stone);
        stage.windows(hall.inset(15), {16, 27}, {14, 22}, dice);
        stage.block(tower, stone);
        canvas.polygon({tower.at(-0.12, 0), {x, tower.y - 52}, tower.at(1.12, 0)}).fill(slate);
        const Point clock{x, tower.y + 38};
        canvas.circle(clock, 21).fillOutlined(named("cream"), stage.lit(0xB8862C), 3);
        // The long hand points straight up and the short one right and slightly down, so the clock
        // reads about four.
        canvas.line({clock + Point{0, -15}, clock, clock + Point{10, 5}}).stroke(named("ink"), 2.2);
        traced(stage, stage.standing(x, 38, 58), "M0 100 L0 34 C0 -10 100 -10 100 34 L100 100 Z")
            .fill(stage.lit(0x5A3420));
        // The hall reaches 190 to either side, so these offsets put the trunks beside it.
        for (const double side : {-305, -235, 240})
            stage.tree({x + side, stage.horizon}, dice.between(115, 160),
                       stage.lit(dice.chance(0.4) ? 0xF5A3BE : 0x5CB04A), dice);
    });
    // The least radius, 13, is half the spacing, so neighbouring bushes at least touch and the
    // hedge has no holes.
    stage.along(26, [&](double x, Dice& dice) {
        canvas.circle({x, stage.horizon}, dice.between(13, 19))
            .fill(stage.lit(0x3F8E3C).lighter(dice.between(0, 0.15)));
    });
}

void lawnNear(const Stage& stage) {
    stage.lawn(stage.lit(0x74BC4E));
}

void factoryFar(const Stage& stage) {
    stage.sky();
    stage.skyline(stage.horizon * 0.4, 0.7);
    stage.along(230, [&](double x, Dice& dice) {
        const Box stack = stage.standing(x + dice.between(-50, 50), 30, stage.horizon * dice.between(0.5, 0.72));
        // Smoke goes first, so that the stack covers its lower end. The sideways drift grows with
        // the square of the number, 0, 2.6, 10.4 up to 93.6, while the rise stays 14 a puff, which
        // bends the plume over as it widens and fades.
        for (int puff = 0; puff < 7; ++puff)
            stage.canvas.glow({stack.centre().x + puff * puff * 2.6, stack.y - 14.0 * puff}, 20.0 + 7 * puff,
                              stage.light.cloud.faded(0.6 - 0.06 * puff));
        traced(stage, stack, "M20 0 L80 0 L100 100 L0 100 Z").fill(stage.distant(0xD8D0C8, 0.35));
        // The corners follow the stack's taper: its left side at height 16 is 20 - 0.2 * 16, about
        // 17.
        traced(stage, stack, "M20 0 L80 0 L82 8 L18 8 Z M17 16 L83 16 L85 24 L15 24 Z")
            .fill(stage.distant(0xC8402F, 0.35));
    });
}

void factoryMid(const Stage& stage) {
    Canvas& canvas = stage.canvas;
    canvas.rect({0, stage.horizon - 62, stage.width, 9})
        .rect({0, stage.horizon - 44, stage.width, 6})
        .fill(stage.lit(0xC9A23C));
    stage.along(480, [&](double x, Dice& dice) {
        const Box shed = stage.standing(x - 70, 280, 118);
        const Rgba wall = stage.lit(dice.pick(std::array{0xB0624AU, 0x6F8CA0U, 0x8C9A7AU}));
        // Upright steps at 0, 25, 50 and 75 with slopes between them make the saw-tooth roof. It
        // is 37 high but starts 36 above the shed, so it overlaps the wall by 1.
        traced(stage, {shed.x, shed.y - 36, shed.w, 37},
               "M0 100 L0 0 L25 96 L25 0 L50 96 L50 0 L75 96 L75 0 L100 100 Z")
            .fillOutlined(wall.darker(0.15), stage.lit(0x3E4652), 2);
        stage.block(shed, wall);
        stage.windows(shed.part(0.04, 0.1, 0.88, 0.26), {26, 24}, {6, 6}, dice);
        const Box door = stage.standing(x - 70, 104, 64);
        stage.block(door, stage.lit(0xAEB6BE));
        for (double y = 6; y < door.h; y += 8)
            canvas.rect({door.x, door.y + y, door.w, 1.5}).fill(kBlack.faded(0.2));
        const Box tank = stage.standing(x + 150, 88, 150);
        const Rgba steel = stage.lit(0xCDD5DC);
        // The square lower half joins the rounded shape in one path, so the tank has a domed top
        // and a flat foot. The path waits here for the fill below.
        canvas.rounded(tank, 34).rect(tank.part(0, 0.5, 1, 0.5));
        // Shaded from left to right with the highlight at 0.3, so the flat shape looks like a
        // cylinder.
        canvas.fill(Paint::linear(tank.at(0, 0), tank.at(1, 0),
                                  {{0, steel.darker(0.15)}, {0.3, steel.lighter(0.3)}, {1, steel.darker(0.35)}}));
        canvas.rect(tank.part(0, 0.35, 1, 0.08)).fill(stage.lit(0xE8742C));
        for (const Point crate : {Point{0, 0}, Point{30, 0}, Point{14, 27}})
            drawEmoji(canvas, "📦", {shed.x + 6 + crate.x, stage.horizon - 30 - crate.y * 0.8, 32, 32});
    });
}

void factoryNear(const Stage& stage) {
    stage.floor(stage.lit(0xA8ACB0), 220, 5);
    const double top = stage.horizon + 12;
    stage.canvas.rect({0, top, stage.width, 10}).fill(stage.lit(0xF2C230));
    stage.along(32, [&](double x, Dice&) {
        // The dark stripes are 15 wide at a spacing of 32, which leaves 17 of the yellow band
        // between them; both long sides lean left by 8.
        stage.canvas.polygon({{x, top}, {x + 15, top}, {x + 7, top + 10}, {x - 8, top + 10}}).fill(stage.lit(0x30323A));
    });
}

void mountainsFar(const Stage& stage) {
    stage.sky();
    stage.ridge(stage.horizon * 0.85, 0.55, stage.distant(0x5E7FB0, 0.55));
    stage.ridge(stage.horizon * 0.6, 0.5, stage.distant(0x3F6E8C, 0.36));
    stage.ridge(stage.horizon * 0.33, 0.35, stage.distant(0x3A7A5E, 0.2));
}

void mountainsMid(const Stage& stage) {
    // Small, hazy pines make a dense row first; the larger trees and rocks of the second pass
    // stand before it.
    stage.along(24, [&](double x, Dice& dice) {
        stage.pine({x, stage.horizon + 6}, dice.between(40, 75), stage.distant(0x2F7456, 0.15));
    });
    stage.along(120, [&](double x, Dice& dice) {
        // Ends the callback early, so seven spots in ten on average get a pine and the others a
        // rock.
        if (dice.chance(0.7))
            return stage.pine({x + dice.between(-40, 40), stage.horizon + 4}, dice.between(100, 175),
                              stage.lit(0x2C7A4A));
        const Box rock = stage.standing(x, 84, 44);
        traced(stage, rock, "M0 100 L14 34 L44 0 L78 18 L100 100 Z").fill(stage.lit(0xA5A49C));
        // Shares the ridge points of the rock above it, so the shaded side fits its outline
        // exactly.
        traced(stage, rock, "M44 0 L78 18 L100 100 L56 100 Z").fill(stage.lit(0x80827F));
    });
}

void beachFar(const Stage& stage) {
    Stage shore = stage;
    shore.horizon -= 100;
    shore.sky();
    stage.along(430, [&](double x, Dice& dice) {
        traced(stage, shore.standing(x + dice.between(-90, 90), dice.between(130, 260), dice.between(26, 56)),
               "M0 100 Q18 10 38 4 Q52 0 62 44 Q80 30 100 100 Z")
            .fill(stage.distant(0x3F8C74, 0.42));
    });
    // Painted after the islands, from the raised shore line down, so the sea meets their feet.
    stage.water(shore.ground());
}

void beachMid(const Stage& stage) {
    stage.along(390, [&](double x, Dice& dice) {
        const Point foot{x + dice.between(-90, 90), stage.horizon + 4};
        const Point top = foot + Point{dice.between(-45, 45), -dice.between(150, 210)};
        // The bend stays near the foot's x, so the trunk rises steeply before it leans: from 100
        // to 140 it passes by 108, not 120.
        stage.canvas.curve({foot, {foot.x * 0.8 + top.x * 0.2, (foot.y + top.y) / 2}, top})
            .stroke(stage.lit(0x8E6238), 11);
        for (const double side : {-1, 1}) {
            for (const double droop : {-0.9, -0.35, 0.15, 0.65}) {
                // Mirroring the frond and negating its angle together make the left side droop
                // like the right.
                stage.canvas.placed(top, side * droop, {side, 1},
                                    [&] { tracePath(stage.canvas, "M0 0 Q48 -40 92 16 Q46 -8 0 0 Z"); });
                // Raised fronds are lighter than hanging ones: a droop of -0.9 darkens by 0.006,
                // one of 0.65 by 0.254.
                stage.canvas.fill(stage.lit(0x3C9E4A).darker(0.15 + droop * 0.16));
            }
        }
        stage.canvas.circle(top + Point{-5, 6}, 6).circle(top + Point{6, 7}, 6).fill(stage.lit(0x5E3C20));
    });
}

void beachNear(const Stage& stage) {
    const Box sand = stage.ground();
    stage.canvas.rect(sand).fill(
        Paint::down(sand, {{0, stage.lit(0xC9AE7C)}, {0.16, stage.lit(0xF6E2AE)}, {1, stage.lit(0xDDBB7A)}}));
    stage.along(60, [&](double x, Dice& dice) {
        // The ellipses are gathered into one path and filled once below. They are 130 wide at a
        // spacing of 60, so separate fills would show darker or brighter overlaps in the
        // translucent foam.
        stage.canvas.ellipse(Box::around({x, sand.y + 2}, {130, dice.between(6, 18)}));
    });
    stage.canvas.fill(stage.lit(0xF4FCFF).faded(0.85));
    stage.along(11, [&](double x, Dice& dice) {
        const Point place{x, sand.y + sand.h * dice.between(0.14, 1)};
        if (dice.chance(0.05))
            drawEmoji(stage.canvas, "🐚", Box::around(place, {16, 16}), 0.85);
        else
            stage.canvas.ellipse(Box::around(place, {dice.between(3, 40), 2})).fill(stage.lit(0xB89458).faded(0.35));
    });
}

void arenaFar(const Stage& stage) {
    stage.sky();
    stage.along(320, [&](double x, Dice&) {
        const Box lamps = Box::around({x, stage.horizon - 250}, {58, 26});
        stage.canvas.rect(stage.standing(x, 6, 250)).rounded(lamps, 4).fill(stage.lit(0x3A4258));
        // Some glow remains by day: the strength is 0.2 at lamps 0 and 0.55 at lamps 0.5.
        stage.canvas.glow(lamps.centre(), 110, kWhite.faded(0.2 + stage.light.lamps * 0.7));
        for (int i = 0; i < 4; ++i)
            stage.canvas.circle(lamps.at(0.14 + 0.24 * i, 0.5), 5.5).fill(kWhite);
    });
}

void arenaMid(const Stage& stage) {
    Canvas& canvas = stage.canvas;
    // From the back row to the front: a step is 40 high but rises by 22, so the tier before it
    // covers its lower 18 and the legs of the people on it.
    for (int tier = 5; tier >= 0; --tier) {
        const double y = stage.horizon - 58 - tier * 22;
        const Box step{0, y - 18, stage.width, 40};
        canvas.rect(step).fill(Paint::down(step, stage.lit(0x6A6488), stage.lit(0x38344E)));
        // The spacing differs from tier to tier, 20 at the back and 15 in front, so heads do not
        // line up in columns.
        stage.along(15 + tier, [&](double x, Dice& dice) {
            const Point head{x + dice.between(-3, 3), y - dice.between(4, 9)};
            canvas.rounded({head.x - 7, head.y + 4, 14, 18}, 6)
                .fill(stage.distant(dice.pick(std::array{0xE8483AU, 0xFFC93CU, 0x3F9BE8U, 0x5DC25AU, 0xF4EEE0U}), 0.2));
            canvas.circle(head, 5).fill(stage.lit(0xF2C49A));
        });
    }
    // Hides the lower part of the front tier, and reaches 1 below the horizon so that no gap shows
    // above the floor.
    const Box wall{0, stage.horizon - 52, stage.width, 53};
    canvas.rect(wall).fill(Paint::down(wall, stage.lit(0xA82A20), stage.lit(0x6E1812)));
    canvas.rect(wall.part(0, 0, 1, 0.1)).fill(stage.lit(0xF0BE4A));
    stage.along(160, [&](double x, Dice&) {
        traced(stage, {x - 22, wall.y - 4, 44, 50}, "M0 0 L100 0 L100 72 L50 100 L0 72 Z")
            .fillOutlined(stage.lit(0x27406E), stage.lit(0xF0BE4A), 2);
        canvas.star({x, wall.y + 17}, 13, 5, 0.45).fill(stage.lit(0xFFD860));
    });
    stage.pennants(stage.horizon - 232, 320);
}

void arenaNear(const Stage& stage) {
    stage.floor(stage.lit(0xE0C494), 130, 7, stage.lit(0xD2B07A));
    stage.along(960, [&](double x, Dice&) {
        // Centred at 0.48 with a height of 0.62, the ring spans 0.17 to 0.79 of the ground and so
        // stays inside it.
        const Box ring = Box::around({x, stage.ground().at(0, 0.48).y}, {640, stage.ground().h * 0.62});
        stage.canvas.ellipse(ring).stroke(stage.lit(0xA82A20).faded(0.5), 7);
        stage.canvas.ellipse(ring.inset(14)).stroke(kWhite.faded(0.35), 2);
    });
}

} // namespace

// The names are what drawScenery matches against a layer's "place", and the painters follow in the
// order far, middle, near. Some painters serve two places, such as lawnNear for the campus and the
// mountains.
std::vector<Place> outdoorPlaces() {
    return {{"city", cityFar, cityMid, cityNear},
            {"harbour", harbourFar, harbourMid, deckNear},
            {"market", marketFar, marketMid, marketNear},
            {"campus", hillsFar, campusMid, lawnNear},
            {"factory", factoryFar, factoryMid, factoryNear},
            {"mountains", mountainsFar, mountainsMid, lawnNear},
            {"beach", beachFar, beachMid, beachNear},
            {"arena", arenaFar, arenaMid, arenaNear},
            {"skyline", cityFar, [](const Stage& stage) { stage.skyline(stage.horizon * 0.36, 0.08); },
             [](const Stage& stage) { stage.water(stage.ground()); }}};
}

} // namespace qm::assets
