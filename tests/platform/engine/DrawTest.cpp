/*
 * Draws small scenes and compares single pixels with expected colours. Most cases use one picture
 * of four coloured quarters placed around (100, 100), where one sample on each side shows how it
 * was turned, cut, tinted or covered. Two derived fixtures repeat this in windows of other
 * proportions. The remaining cases look at the textures behind the drawing: which cells are clear,
 * how many draw calls are made, and what the cache keeps, releases and reads again.
 */
#include "platform/engine/draw/Texture.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/engine/nodes/NineSlice.h"
#include "platform/engine/nodes/Progress.h"
#include "platform/engine/nodes/Shapes.h"
#include "tests/support/EngineTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite, kBlack(0, 0, 0);

// Allows each channel to be off by 3, for the rounding in blending; alpha is not compared.
MATCHER_P(IsAbout, color, "") {
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

class DrawTest : public EngineTest {
protected:
    // Makes the picture red and green above, blue and white below. Image rows count downward, so y
    // < 20 is the upper half, while y in the scene points up.
    explicit DrawTest(int width = 960, int height = 640) : EngineTest(width, height) {
        Image quarters(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                quarters.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
        }
        quarters.savePng(assets / "res/quarters.png");
    }

    /// Top left, top right, bottom left and bottom right of (100, 100).
    std::vector<Color> around(double distance = 10) {
        std::vector<Color> colors;
        for (const Vec2 way : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)})
            colors.push_back(pixelAt(Vec2(100, 100) + way * distance));
        return colors;
    }
};

TEST_F(DrawTest, ALargeTurnedPictureKeepsItsTexels) {
    Image halves(1000, 1000, kRed);
    for (int y = 500; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x)
            halves.at(x, y) = kBlue;
    }
    halves.savePng(assets / "res/halves.png");
    scene().addAt<Sprite>({480, 320}, "halves.png").setRotation(10);
    // The samples lie 240 above and below the centre. At 280 to the side a turn of 10 degrees
    // shifts the border between the colours by about 49, so they stay well clear of it.
    for (const double x : {200, 480, 760}) {
        EXPECT_EQ(pixelAt({x, 560}), kRed);
        EXPECT_EQ(pixelAt({x, 80}), kBlue);
    }
}

TEST_F(DrawTest, SpritesFollowTheirTransforms) {
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        std::vector<Color> expected;
    };
    // Turning is clockwise: at 90 degrees the blue quarter from the bottom left comes to the top
    // left. Anchored at its top right, the picture lies wholly to the lower left of (100, 100),
    // and only that sample meets it, in the green quarter. Tinting multiplies the channels, so
    // green leaves nothing of red or blue and turns white into green.
    const std::vector<Case> cases{
        {"plain", [](Sprite&) {}, {kRed, kGreen, kBlue, kWhite}},
        {"turned", [](Sprite& s) { s.setRotation(90); }, {kBlue, kRed, kWhite, kGreen}},
        {"half turned", [](Sprite& s) { s.setRotation(180); }, {kWhite, kBlue, kGreen, kRed}},
        {"mirrored", [](Sprite& s) { s.setScaleX(-1); }, {kGreen, kRed, kWhite, kBlue}},
        {"flipped", [](Sprite& s) { s.setFlippedY(true); }, {kBlue, kWhite, kRed, kGreen}},
        {"anchored", [](Sprite& s) { s.setAnchor(Anchor::topRight); }, {kBlack, kBlack, kGreen, kBlack}},
        {"cut",
         [](Sprite& s) {
             // The rectangle starts 10 rows above the picture and ends at row 20, so all it holds
             // is red and green, and the lower samples show these as well.
             s.setTextureRect({5, -10, 30, 30}), s.setScale(2);
         },
         {kRed, kGreen, kRed, kGreen}},
        {"tinted", [](Sprite& s) { s.setColor(kGreen); }, {kBlack, kGreen, kBlack, kGreen}},
        // The middle of the green quarter fills the window.
        {"vast",
         [](Sprite& s) {
             // A quarter is now 2,000,000 wide and its middle lies 1,000,000 to the right of the
             // sprite's centre and as far up; the position takes that back to land on (480, 320).
             s.setScale(1e5), s.setPosition({480 - 1e6, 320 - 1e6});
         },
         std::vector(4, kGreen)},
        {"vast and turned",
         [](Sprite& s) {
             // The turn brings the green quarter to the lower right, so the sprite has to move up
             // instead of down.
             s.setScale(1e5), s.setRotation(90), s.setPosition({480 - 1e6, 320 + 1e6});
         },
         std::vector(4, kGreen)},
        {"vast and flipped",
         [](Sprite& s) {
             // Mirrored, the red quarter lies where the green one was.
             s.setScale(1e5), s.setFlippedX(true), s.setPosition({480 - 1e6, 320 - 1e6});
         },
         std::vector(4, kRed)},
        {"grey", [](Sprite& s) { s.setGrey(true); }, {{76, 76, 76}, {149, 149, 149}, {29, 29, 29}, kWhite}},
    };
    for (const Case& each : cases) {
        // A new scene for each case keeps earlier sprites out of the samples.
        each.change(engine.runScene().addAt<Sprite>({100, 100}, "quarters.png"));
        EXPECT_EQ(around(), each.expected) << each.name;
    }
}

TEST_F(DrawTest, ProgressShowsItsShare) {
    using Fill = Progress::Fill;
    // The round fills start at the top: 75 clockwise leaves out only the top left quarter, and 25
    // anticlockwise shows only that one. A percentage that is no number shows nothing.
    const std::vector<std::tuple<Fill, double, std::vector<Color>>> cases{
        {Fill::FromLeft, 50, {kRed, kBlack, kBlue, kBlack}},
        {Fill::FromTop, 50, {kRed, kGreen, kBlack, kBlack}},
        {Fill::Clockwise, 75, {kBlack, kGreen, kBlue, kWhite}},
        {Fill::Anticlockwise, 25, {kRed, kBlack, kBlack, kBlack}},
        {Fill::FromLeft, NAN, {kBlack, kBlack, kBlack, kBlack}}};
    for (const auto& [fill, percent, expected] : cases) {
        engine.runScene().addAt<Progress>({100, 100}, "quarters.png", fill).setPercent(percent);
        EXPECT_EQ(around(), expected) << static_cast<int>(fill);
    }
}

TEST_F(DrawTest, ANineSliceKeepsItsCorners) {
    // The rectangle is the part that stretches, and it lies wholly in the green quarter. It leaves
    // borders of 22 on the left, 8 on the right, 4 above and 26 below. The slice spans 20 to 180,
    // so the samples at distance 50 are 30 from its edges, beyond every border, and must all be
    // green.
    scene().addAt<NineSlice>({100, 100}, "quarters.png", Size(160, 160), Rect(22, 4, 10, 10));
    EXPECT_THAT(around(70), ElementsAre(kRed, kGreen, kBlue, kWhite));
    EXPECT_THAT(around(50), testing::Each(kGreen));
}

TEST_F(DrawTest, OrderAndOpacityReachOnlyWhereAsked) {
    auto& parent = scene().add<ColorLayer>(kRed, Size(100, 100));
    parent.add<ColorLayer>(kBlue, Size(200, 50)).setZOrder(-1);
    parent.addAt({0, 100}).add<ColorLayer>(kGreen, Size(50, 50));
    // The blue child has a negative order and lies behind its own parent.
    EXPECT_EQ(pixelAt({10, 10}), kRed);
    parent.setOpacity(128);
    // Red at 128 of 255 lets 127 of the blue behind it through; the child has kept its full
    // opacity.
    EXPECT_THAT(pixelAt({10, 10}), IsAbout(Color(128, 0, 127)));
    EXPECT_EQ(pixelAt({10, 110}), kGreen);
    // From here the opacity also reaches the green layer, through the plain node in between.
    parent.setCascadeOpacity(true);
    EXPECT_THAT(pixelAt({10, 110}), IsAbout(Color(0, 128, 0)));
}

TEST_F(DrawTest, NestedClipsCutPixelsAndTouches) {
    // The outer clip covers x 0 to 200 and y 100 to 200. The inner one, at (100, 0) in the scene,
    // covers x 100 to 300 and y 0 to 200. The red fill shows only where both overlap, from (100,
    // 100) to (200, 200).
    auto& outer = scene().addAt<ClipNode>({0, 100}, Size(200, 100));
    auto& fill = outer.addAt<ClipNode>({100, -100}, Size(200, 200)).addAt<ColorLayer>({-100, 0}, kRed);
    outer.add<ColorLayer>(kBlue, Size(100, 500));
    scene().add<ColorLayer>(kGreen, Size(100, 100));
    EXPECT_THAT(around(), ElementsAre(kBlue, kRed, kGreen, kBlack));

    int taps = 0;
    fill.listenTouches({.ended = [&](const Touch&) { ++taps; }});
    for (const Vec2 point : {Vec2(90, 110), Vec2(110, 110), Vec2(110, 90)})
        tap(point);
    // Of the three points only (110, 110) lies inside both clips, though the fill itself reaches
    // further.
    EXPECT_EQ(taps, 1);
}

class TallWindowTest : public DrawTest {
protected:
    TallWindowTest() : DrawTest(1024, 768) {}
};

TEST_F(TallWindowTest, AVeilCoversTheWindowButItsHole) {
    // The scene stays 960 wide, and the taller window adds height: 768 * 960 / 1024 = 720.
    EXPECT_EQ(windowSize(), Size(960, 720));
    scene().add<ColorLayer>(kWhite, windowSize());
    // The hole is given in the veil's own coordinates: moved up by 40 it spans (100, 100) to (150,
    // 150) in the scene, which leaves only the top right sample white. The veil itself still
    // reaches the window's corners, as the last two checks show.
    scene().addAt({0, 40}).add<Veil>(255).setHole(Rect(100, 60, 50, 50));
    scene().add<LineNode>().addSegment({80, 80}, {100, 100}, 3, kRed);
    EXPECT_THAT(around(), ElementsAre(kBlack, kWhite, kRed, kBlack));
    EXPECT_EQ(pixelAt({1, 1}), kBlack);
    EXPECT_EQ(pixelAt({959, 719}), kBlack);
}

class WideWindowTest : public DrawTest {
protected:
    // At 640 high the window is 1136 wide, 176 more than the design area, which leaves a margin of
    // 88 on each side.
    WideWindowTest() : DrawTest(1136, 640) {}
};

TEST_F(WideWindowTest, AVeilUnderTheMarginsPicturesDimsThemThroughTheMarginVeil) {
    // The design area in the middle, and a white picture over each margin, as the game's frames lie over its screens.
    Node& design = scene().addAt<Node>({88, 0});
    design.add<ColorLayer>(kWhite);
    // The screen comes before the frame, so its veils are drawn under the margin pictures and
    // cannot darken them directly.
    Node& screen = design.add<Node>();
    Node& frame = design.add<Node>();
    frame.addAt<ColorLayer>({-88, 0}, kWhite, Size(88, 640));
    frame.addAt<ColorLayer>({960, 0}, kWhite, Size(88, 640));
    frame.add<MarginVeil>();
    EXPECT_EQ(pixelAt({40, 300}), kWhite) << "nothing veiled";

    struct Case {
        const char* name;
        std::function<void(Node&)> veil;
        Color margin;
    };
    // White under a black veil of 150 keeps 255 - 150 = 105.
    const Color dimmed(105, 105, 105);
    // A veil counts for the margins if it fills the design area, even when clipped to exactly
    // that. One clipped to 600 by 600, or marked as a shade only, leaves them white.
    const std::vector<Case> cases{
        {"a dialog's veil", [](Node& parent) { parent.add<Veil>(150); }, dimmed},
        {"one clipped to the design area", [](Node& parent) { parent.add<ClipNode>(kDesignSize).add<Veil>(150); },
         dimmed},
        {"one clipped to a part of it", [](Node& parent) { parent.add<ClipNode>(Size(600, 600)).add<Veil>(150); },
         kWhite},
        {"a screen's shade", [](Node& parent) { parent.add<Veil>(150).setShadeOnly(); }, kWhite},
    };
    for (const Case& one : cases) {
        one.veil(screen);
        EXPECT_THAT(pixelAt({40, 300}), IsAbout(one.margin)) << one.name;
        EXPECT_THAT(pixelAt({1100, 300}), IsAbout(one.margin)) << one.name;
        // The margins must not keep the veil of the case before.
        screen.removeAllChildren();
    }
}

TEST_F(DrawTest, ATextureKnowsItsClearCellsAsItsPixelsChange) {
    // Two cells by two, the last ones short, as a glyph atlas fills.
    Texture texture(Image(40, 40));
    // Writes the cells row by row, a dot for a clear one, so ".#.." marks the right cell of the
    // upper row.
    const auto clearCells = [&] {
        std::string cells;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column)
                cells += texture.isClearCell(column, row) ? '.' : '#';
        }
        return cells;
    };
    EXPECT_EQ(clearCells(), "....");
    struct Case {
        const char* name;
        int x, y;
        Image pixels;
        const char* cells;
    };
    // The cases build on one another, so their order matters. The dot falls in the second cell,
    // which starts at 32. Clear pixels over 8 of its rows do cover the dot, but the cell counts as
    // clear again only when it is overwritten as a whole. Pixels from 30 to 34 touch all four
    // cells, and an alpha of 1 is enough to fill them.
    const std::vector<Case> cases{
        {"a dot", 35, 3, Image(2, 2, kRed), ".#.."},
        {"clear pixels over part of it", 32, 0, Image(8, 8), ".#.."},
        {"clear pixels over all of it", 32, 0, Image(8, 32), "...."},
        {"across four cells", 30, 30, Image(4, 4, {0, 0, 0, 1}), "####"},
    };
    for (const Case& each : cases) {
        texture.update(each.x, each.y, each.pixels);
        EXPECT_EQ(clearCells(), each.cells) << each.name;
    }
    EXPECT_FALSE(Texture(Image(8, 8, {0, 0, 0, 1})).hasClearCells());
}

TEST_F(DrawTest, QuadsOfOneTextureAreOneCall) {
    // The two spellings of the path must lead to one texture, and the differing opacities must not
    // split the batch.
    for (int i = 0; i < 50; ++i)
        scene()
            .addAt<Sprite>(Vec2(i * 10, 50), i % 2 ? "quarters.png" : "/appassets/res/quarters.png")
            .setOpacity(99 + i);
    engine.draw();
    EXPECT_EQ(engine.canvas().drawCalls(), 1);
}

TEST_F(DrawTest, TheCachePurgesOnlyTheUnused) {
    TextureCache& cache = TextureCache::fun_Instance();
    makePicture("other.png", 10, 10);
    scene().addAt<Sprite>({100, 100}, "quarters.png");
    std::vector<bool> reports;
    Node& gone = scene().add();
    // The owner is removed before the load is delivered, so the callback must never run.
    cache.loadAsync(gone, "other.png", [](bool) { FAIL() << "outlived its owner"; });
    gone.removeFromParent();
    for (const char* path : {"other.png", "absent.png", "quarters.png"})
        cache.loadAsync(scene(), path, [&](bool loaded) { reports.push_back(loaded); });
    EXPECT_TRUE(reports.empty());
    step();
    // The picture already in use is reported in its turn too, not at once from within loadAsync.
    EXPECT_THAT(reports, ElementsAre(true, false, true));
    // Four bytes for each pixel: 40 * 40 and 10 * 10.
    EXPECT_EQ(cache.bytes(), 4u * (1600 + 100));
    cache.purgeUnused();
    EXPECT_EQ(cache.bytes(), 4u * 1600);
    EXPECT_THAT(around(), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(DrawTest, AHiddenPictureGivesItsPixelsBackAndLooksTheSameWhenShownAgain) {
    TextureCache& cache = TextureCache::fun_Instance();
    const auto releaseHidden = [&] {
        cache.releaseHidden([&](const Texture& texture) { return engine.canvas().shows(texture); });
    };
    Sprite& kept = scene().addAt<Sprite>({100, 100}, "quarters.png");
    makePicture("other.png", 10, 10);
    scene().addAt<Sprite>({300, 300}, "other.png");
    EXPECT_THAT(around(), ElementsAre(kRed, kGreen, kBlue, kWhite));

    kept.setVisible(false);
    // The canvas is asked what it shows, so a frame without the sprite has to be drawn before the
    // release.
    engine.draw();
    releaseHidden();
    EXPECT_EQ(cache.bytes(), 4u * 100);
    kept.setVisible(true);
    // Sampling draws the sprite again, which brings the released pixels back from the file.
    EXPECT_THAT(around(), ElementsAre(kRed, kGreen, kBlue, kWhite));
    EXPECT_EQ(cache.bytes(), 4u * (1600 + 100));

    // Pixels written since the file was read are not the file's: those are kept.
    cache.get("quarters.png")->update(0, 0, Image(20, 20, kBlack));
    kept.setVisible(false);
    engine.draw();
    releaseHidden();
    // Nothing was released this time: reading the file again would lose the black square and show
    // red.
    EXPECT_EQ(cache.bytes(), 4u * (1600 + 100));
    kept.setVisible(true);
    EXPECT_THAT(around(), ElementsAre(kBlack, kGreen, kBlue, kWhite));
}

TEST_F(DrawTest, ADamagedPictureIsReportedOnceAndDrawnAsAMarker) {
    assets.write("res/cut.png", readFile(assets / "res/quarters.png")->substr(0, 60));
    assets.write("res/empty.png", "");
    for (const char* path : {"cut.png", "cut.png", "empty.png"})
        scene().addAt<Sprite>({100, 100}, path);
    // Two sprites share the cut picture, but it is reported once.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("cut.png"), HasSubstr("empty.png")));
    EXPECT_THAT(around(), testing::Contains(Color(255, 0, 255)));
}

} // namespace
} // namespace qm
