// What a frame draws, and when: only what is seen, and nothing while the picture stays as it is.

#include "platform/core/Mailbox.h"
#include "platform/core/Timers.h"
#include "platform/engine/Action.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/Texture.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/native/ui/Toast.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

#include <limits>

namespace qm {
namespace {

constexpr Color kRed(255, 0, 0), kBlue(0, 0, 255);
constexpr double kWindowPixels = 960.0 * 640;

class RedrawTest : public EngineTest {
protected:
    /// The frames that were drawn in so many seconds.
    int framesDrawnIn(double seconds) {
        int drawn = 0;
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            step();
            drawn += engine.draw() ? 1 : 0;
        }
        return drawn;
    }

    std::shared_ptr<Texture> plain(Color color, int width = 960, int height = 640) {
        return std::make_shared<Texture>(Image(width, height, color));
    }
};

TEST_F(RedrawTest, AnOpaqueBackdropHidesWhatLiesBeneathItAndIsCopied) {
    scene().add<ColorLayer>(kRed, windowSize());
    scene().add<Sprite>(SpriteFrame::of(plain(kBlue))).setAnchor(Anchor::bottomLeft);
    auto& glass = scene().addAt<Sprite>({100, 100}, SpriteFrame::of(plain({0, 255, 0, 128}, 10, 10)));
    engine.draw();
    // Neither the black beneath nor the red layer is drawn: the backdrop, and the glass over it.
    EXPECT_EQ(engine.canvas().drawCalls(), 2);
    EXPECT_EQ(engine.canvas().pixelsWritten(), kWindowPixels + 100);
    EXPECT_EQ(pixelAt({300, 300}), kBlue);
    const Color glassy = pixelAt({100, 100});
    EXPECT_EQ(glassy.r, 0);
    EXPECT_NEAR(glassy.g, 128, 1);
    EXPECT_NEAR(glassy.b, 127, 1);
    glass.removeFromParent();

    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        Vec2 point;
        Color expected;
    };
    // Each backdrop lets the red through where it must, and hides it where it can.
    const std::vector<Case> cases{
        {"faded", [](Sprite& s) { s.setOpacity(128); }, {480, 5}, Color(127, 0, 128)},
        {"short of the window", [](Sprite& s) { s.setPositionY(10); }, {480, 5}, kRed},
        {"turned", [](Sprite& s) { s.setRotation(1); }, {3, 600}, kRed},
        {"tinted",
         [](Sprite& s) {
             s.setColor({0, 0, 128});
         },
         {480, 5},
         Color(0, 0, 128)},
    };
    for (const Case& each : cases) {
        Scene& fresh = engine.runScene();
        fresh.add<ColorLayer>(kRed, windowSize());
        auto& backdrop = fresh.add<Sprite>(SpriteFrame::of(plain(kBlue)));
        backdrop.setAnchor(Anchor::bottomLeft);
        each.change(backdrop);
        EXPECT_EQ(pixelAt(each.point), each.expected) << each.name;
    }
}

TEST_F(RedrawTest, AFrameLikeTheShownOneIsNotDrawnAndAnyChangeIsDrawn) {
    auto texture = plain({10, 20, 30}, 40, 40);
    auto& sprite = scene().addAt<Sprite>({100, 100}, SpriteFrame::of(texture));
    EXPECT_TRUE(engine.draw());
    EXPECT_FALSE(engine.draw());

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"moved",
         [&] {
             sprite.setPosition({101, 100});
         }},
        {"faded", [&] { sprite.setOpacity(200); }},
        {"hidden", [&] { sprite.setVisible(false); }},
        {"shown", [&] { sprite.setVisible(true); }},
        {"new pixels, same place", [&] { texture->update(0, 0, Image(40, 40, kRed)); }},
        {"a new node", [&] { scene().add<ColorLayer>(kBlue, Size(5, 5)); }},
        {"the display forgot it", [&] { engine.canvas().forgetShown(); }},
    };
    for (const Case& each : cases) {
        each.change();
        EXPECT_TRUE(engine.draw()) << each.name;
        EXPECT_FALSE(engine.draw()) << each.name;
    }
    EXPECT_EQ(pixelAt({100, 100}), Color(200, 0, 0));
}

TEST_F(RedrawTest, ATurningRingRedrawsOnlyWhereItPassesAndLooksAsIfDrawnWhole) {
    scene().add<Sprite>(SpriteFrame::of(plain(kBlue))).setAnchor(Anchor::bottomLeft);
    // A ring whose middle and corners are clear, and a glass pane over it.
    Image ring(300, 300);
    for (int y = 0; y < ring.height; ++y) {
        for (int x = 0; x < ring.width; ++x) {
            const double distance = std::hypot(x - 149.5, y - 149.5);
            if (distance > 120 && distance < 150)
                ring.at(x, y) = Color(255, 200, x % 256, 160);
        }
    }
    auto& wheel = scene().addAt<Sprite>({480, 320}, SpriteFrame::of(std::make_shared<Texture>(ring)));
    wheel.run(act::forever(act::rotateBy(3, 360)));
    scene().addAt<Sprite>({480, 320}, SpriteFrame::of(plain({0, 255, 0, 100}, 400, 40)));
    engine.draw();
    const double whole = engine.canvas().pixelsWritten();
    // The clear cells of the ring are left out.
    EXPECT_LT(whole, kWindowPixels + 0.7 * 300 * 300 + 400 * 40);
    for (int frame = 0; frame < 20; ++frame) {
        step();
        ASSERT_TRUE(engine.draw());
        // The ring's band, not its square, and nothing far from it.
        EXPECT_LT(engine.canvas().pixelsWritten(), 0.3 * whole) << "frame " << frame;
    }
    const Image drawnInParts = display.capture();
    engine.canvas().forgetShown();
    engine.draw();
    EXPECT_EQ(display.capture().pixels, drawnInParts.pixels);
    EXPECT_GT(engine.canvas().pixelsWritten(), kWindowPixels);
}

/// A window and a picture's own scale; their product stretches the picture over the pixels.
struct Stretch {
    int width;
    int height;
    double scale;
};

void PrintTo(const Stretch& stretch, std::ostream* out) {
    *out << stretch.width << "x" << stretch.height << " at " << stretch.scale;
}

class StretchedRedrawTest : public EngineTest, public testing::WithParamInterface<Stretch> {
protected:
    StretchedRedrawTest() : EngineTest(GetParam().width, GetParam().height) {}

    /// Stripes one texel wide, which show any texel aside.
    static std::shared_ptr<Texture> stripes(int width, int height) {
        Image image(width, height);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                image.at(x, y) = Color(x % 2 * 255, y % 2 * 255, (x / 7 + y / 5) % 2 * 255);
        }
        return std::make_shared<Texture>(image);
    }

    double windowPixels() const { return display.pixelSize().width * display.pixelSize().height; }

    /// Moves a small mark a few times, and checks that what is drawn again of the window looks as if drawn whole.
    void moveTheMark(ColorLayer& mark, double mostWritten) {
        engine.draw();
        for (int frame = 0; frame < 12; ++frame) {
            mark.setPosition(mark.position() + Vec2{11, 7});
            ASSERT_TRUE(engine.draw());
            EXPECT_LT(engine.canvas().pixelsWritten(), mostWritten) << "frame " << frame;
            const Image drawnInParts = display.capture();
            engine.canvas().forgetShown();
            engine.draw();
            ASSERT_EQ(display.capture().pixels, drawnInParts.pixels) << "frame " << frame;
        }
    }
};

// A stretched picture that a change cuts shows no seam where the change ends, as a cut one stretched from a rounded
// part of it would, a texel aside.
TEST_P(StretchedRedrawTest, APartOfAStretchedPictureLooksAsIfDrawnWhole) {
    scene().addAt<Sprite>({300, 300}, SpriteFrame::of(stripes(200, 200))).setScale(GetParam().scale);
    auto& mark = scene().addAt<ColorLayer>({230, 250}, kRed, Size(9, 9));
    // The tiles about the mark, cleared and drawn, and not the window.
    moveTheMark(mark, 0.3 * windowPixels());
}

// Nor does a small change over a stretched backdrop draw the whole backdrop again.
TEST_P(StretchedRedrawTest, ASmallChangeOverAStretchedBackdropIsDrawnAboutItself) {
    auto& backdrop = scene().add<Sprite>(SpriteFrame::of(stripes(480, 320)));
    backdrop.setAnchor(Anchor::bottomLeft);
    backdrop.setScale(2 * GetParam().scale);
    auto& mark = scene().addAt<ColorLayer>({230, 250}, kRed, Size(9, 9));
    moveTheMark(mark, 0.05 * windowPixels());
}

INSTANTIATE_TEST_SUITE_P(Windows, StretchedRedrawTest,
                         testing::Values(Stretch{1024, 768, 1}, Stretch{960, 640, 1.3}, Stretch{1136, 640, 0.7}),
                         [](const auto& info) {
                             return fmt::format("{}x{}_at_{}", info.param.width, info.param.height,
                                                static_cast<int>(info.param.scale * 10));
                         });

TEST_F(RedrawTest, AScreenAtRestLetsTheHostSleepUntilSomethingIsDue) {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    Timers& timers = Timers::fun_Instance();
    struct Case {
        const char* name;
        std::function<void(Sprite&)> start;
        double rest;
    };
    const std::vector<Case> cases{
        {"nothing due", [](Sprite&) {}, kForever},
        {"a timer", [&](Sprite& sign) { timers.after(sign, 2, [] {}); }, 2},
        {"a timer of real time, the game slowed",
         [&](Sprite& sign) {
             clock.setTimeScale(0.5);
             timers.after(
                 sign, 3, [] {}, Pace::Real);
             timers.after(sign, 1, [] {});
         },
         2},
        {"a timer of game time, the game paused",
         [&](Sprite& sign) {
             clock.setPaused(true);
             timers.after(sign, 1, [] {});
         },
         kForever},
        {"a timer of every frame", [&](Sprite& sign) { timers.every(sign, 0, [](double) {}); }, 0},
        {"a timer of every frame, the game paused",
         [&](Sprite& sign) {
             clock.setPaused(true);
             timers.every(sign, 0, [](double) {});
         },
         kForever},
        {"a poll of every frame", [&](Sprite& sign) { timers.poll(sign, [](double) {}); }, kForever},
        {"a move",
         [](Sprite& sign) {
             sign.run(act::moveBy(1, {10, 0}));
         },
         0},
        {"a paused move",
         [](Sprite& sign) {
             sign.run(act::moveBy(1, {10, 0}));
             sign.pauseActions();
         },
         kForever},
        {"mail", [](Sprite& sign) { Mailbox::fun_Instance().post(sign, [] {}); }, 0},
    };
    for (const Case& each : cases) {
        auto& sign = scene().addAt<Sprite>({100, 100}, SpriteFrame::of(plain(kBlue, 40, 40)));
        step();
        each.start(sign);
        EXPECT_EQ(engine.restFor(), each.rest) << each.name;
        sign.removeFromParent();
        clock.setTimeScale(1);
        clock.setPaused(false);
        step();
    }
}

TEST_F(RedrawTest, AChangeAfterAStillStretchIsDrawnInTheFrameThatMakesIt) {
    auto& sign = scene().addAt<Sprite>({100, 100}, SpriteFrame::of(plain(kBlue, 40, 40)));
    const auto turnRed = [&] { sign.setColor(kRed); };
    struct Case {
        const char* name;
        std::function<void()> start;
        /// The frame, from the start, that brings the change.
        int frame;
    };
    const std::vector<Case> cases{
        {"a timer", [&] { Timers::fun_Instance().after(sign, 2, turnRed); }, 120},
        {"a reply", [&] { Mailbox::fun_Instance().post(sign, turnRed); }, 1},
        {"a toast", [] { ui::pop::show("到了"); }, 1},
    };
    for (const Case& each : cases) {
        sign.setColor(Color::white());
        framesDrawnIn(5); // the toast of the case before fades
        ASSERT_EQ(framesDrawnIn(2), 0) << each.name;
        const Image still = display.capture();
        each.start();
        for (int frame = 1; frame <= each.frame; ++frame) {
            step();
            ASSERT_EQ(engine.draw(), frame == each.frame) << each.name << " in frame " << frame;
        }
        EXPECT_NE(display.capture().pixels, still.pixels) << each.name;
    }
}

} // namespace
} // namespace qm
