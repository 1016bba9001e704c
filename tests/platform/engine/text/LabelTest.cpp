/*
 * Draws labels in a small window and holds what they measure against what they paint. Many tests
 * add a label to the scene, read its size, then take a screenshot and find the box of one colour
 * in it. Problems reported along the way collect until takeProblems hands them over, so a test can
 * count them exactly. Others go beneath the label, to the line breaker and the glyph atlas.
 */
#include "platform/core/Utf8.h"
#include "platform/engine/text/BitmapLabel.h"
#include "platform/engine/text/Clusters.h"
#include "platform/engine/text/Fonts.h"
#include "platform/engine/text/LineBreaker.h"
#include "platform/engine/text/RichLabel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Repeated.h"

#include <fmt/format.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The pixels of one colour, from the image's top left.
Rect inkOf(const Image& image, Color color) {
    std::optional<Rect> ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color pixel = image.at(x, y);
            // The differences of red, green and blue are added, which lets in slightly blended
            // edges: against white, 236 in each channel gives 57 and counts, 235 gives 60 and
            // doesn't. Opacity is not compared.
            if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 60)
                ink = Rect(x, y, 1, 1).united(ink.value_or(Rect(x, y, 1, 1)));
        }
    }
    return ink.value_or(Rect());
}

class LabelTest : public EngineTest {
protected:
    // Half the scene's 960 by 640 each way, so a label put at {480, 320} is centred on pixel (240,
    // 160), and two units of the scene make one pixel.
    LabelTest() : EngineTest(480, 320) {}
};

TEST_F(LabelTest, SizeFollowsTextWrapAndWidthLimit) {
    auto& label = scene().add<Label>("一二三四五六", 20);
    EXPECT_EQ(label.size(), Size(120, 25));
    label.setDimensions({100, 0});
    // Five ideographs of 20 fill the 100, the sixth wraps, and two lines of 25 make 50.
    EXPECT_EQ(label.size(), Size(100, 50));
    label.setDimensions({});
    label.setMaxWidth(90);
    EXPECT_EQ(label.size(), Size(90, 25));
    label.setText("");
    EXPECT_EQ(label.size(), Size(0, 25));
}

TEST_F(LabelTest, InkLiesInTheMiddleOfItsLineWithTheOutlineAllRound) {
    constexpr Color kRed{255, 0, 0};
    auto& label = scene().addAt<Label>({480, 320}, "国", 160);
    label.setOutline(8, kRed);
    const Image image = screenshot();
    const Rect fill = inkOf(image, Color::white());
    const Rect stroke = inkOf(image, kRed);
    EXPECT_LT((fill.center() - Vec2(240, 160)).length(), 3);
    EXPECT_LT((stroke.center() - fill.center()).length(), 1.5);
    // An outline of 8 units is 4 pixels at this scale, and it lies on both sides: 8 pixels in all.
    EXPECT_NEAR(stroke.width, fill.width + 8, 2);
}

TEST_F(LabelTest, ScaledTextIsRasterisedForItsRealSize) {
    auto& label = scene().addAt<Label>({480, 320}, "商", 80);
    const Image plain = screenshot();
    label.setFontSize(20);
    // 20 times 4 is the 80 of the first picture, so equal pixels mean that no smaller glyph was
    // stretched.
    label.setScale(4);
    screenshot();
    EXPECT_TRUE(screenshot().pixels == plain.pixels);
}

TEST_F(LabelTest, KeepsItsGlyphsWhenTheAtlasStartsAfresh) {
    scene().addAt<Label>({480, 320}, "留", 40);
    const Image before = screenshot();
    // Thirty sizes, from 500 down to 442, of eight characters each, pass through the atlas while
    // the first label stays in the scene.
    for (int size = 500; size > 440; size -= 2) {
        auto& filler = scene().add<Label>("天地玄黄宇宙洪荒", size);
        engine.draw();
        filler.removeFromParent();
        step();
    }
    EXPECT_TRUE(screenshot().pixels == before.pixels);
}

TEST_F(LabelTest, DamagedFontAndUnknownGlyphAreReportedOnce) {
    assets.write("fonts/broken.ttf", "no font");
    // The second round uses the same font again and must add no report to the list at the end. The
    // text still measures one ideograph's width.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(scene().add<Label>("好", 20, "fonts/broken.ttf").size().width, 20);
    EXPECT_GT(scene().add<Label>("\U0010FFFD\U0010FFFD").size().width, 0);
    engine.draw();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("broken.ttf"), HasSubstr("glyph")));
}

TEST_F(LabelTest, AnEmojiOfOneOrSeveralCharactersMeasuresAndWrapsAsOnePicture) {
    const double emoji = Label::widthOf("😀", 20);
    // A little wider than an ideograph, as the colour font draws it.
    EXPECT_GT(emoji, 22);
    EXPECT_LT(emoji, 28);
    for (const char* one : {"⚽", "❤️", "👍🏻", "🇨🇳", "👨‍👩‍👧", "1️⃣", "🏳️‍🌈"})
        EXPECT_NEAR(Label::widthOf(one, 20), emoji, 0.5) << one;
    EXPECT_NEAR(Label::widthOf("国😀a", 20), Label::widthOf("国a", 20) + emoji, 1e-9);

    // Three skin-toned thumbs don't fit where three ideographs would, and none is cut from its tone.
    auto& label = scene().add<Label>("👍🏽👍🏽👍🏽", 20);
    // 61 holds three ideographs, at 60, but not three thumbs at over 21 each. Two thumbs fit,
    // hence two lines.
    label.setDimensions({3 * 20 + 1, 0});
    EXPECT_EQ(label.lineCount(), 2);
    label.setText("一二三");
    EXPECT_EQ(label.lineCount(), 1);
    engine.draw();
}

TEST_F(LabelTest, WhatJoinsShowsNothingWithNothingToJoin) {
    for (const char* alone : {"\u200D", "\uFE0F", "\U000E0067\U000E007F", "\U000E0100", "\u2060"}) {
        EXPECT_EQ(Label::widthOf(alone, 20), 0) << alone;
        EXPECT_EQ(Label::widthOf(std::string(alone) + "国", 20), 20) << alone;
        scene().add<Label>(alone);
    }
    engine.draw();
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(LabelTest, AnyTextBreaksWithinItsWidthAndDrawsWithinWhatItMeasures) {
    // The damaged bytes and the "a" after them are separate literals, since a hex escape would
    // take the "a" as one more digit.
    const std::string texts[] = {"\u200D",
                                 "\uFE0F国",
                                 "\U000E0067",
                                 "\u20E3",
                                 "#\uFE0F",
                                 "国\u200D",
                                 repeated("👨\u200D", 2000),
                                 repeated("🇨", 2001),
                                 repeated("\U0001F3FD", 2000),
                                 "👍" + repeated("\U0001F3FD", 300),
                                 "🏴" + repeated("\U000E0067", 300),
                                 repeated("\uFE0F", 300),
                                 "\xED\xA0\x80\xF4\x90\x80\x80\xF0\x9F\x98"
                                 "a",
                                 "国😀a👨‍👩‍👧 1️⃣🇨🇳"};
    Fonts& fonts = Fonts::fun_Instance();
    for (const std::string& text : texts) {
        const std::u32string characters = utf8::decode(text);
        for (const double fontSize : {0.0, 1.0, 20.0, 300.0}) {
            const std::vector<double> advances = fonts.advances(fonts.face(kRegularFont), characters, fontSize);
            for (const double width : {0.0, 15.0, 200.0}) {
                const std::string shown = fmt::format("{} at {} in {}", text.substr(0, 12), fontSize, width);
                std::size_t covered = 0;
                for (const TextLine& line : breakLines(characters, advances, width)) {
                    // A gap between lines is allowed, an overlap is not; the check after the loop
                    // asks that the last line reach the end of the text.
                    ASSERT_GE(line.begin, covered) << shown;
                    covered = line.end;
                    // Only a line of one cluster may be wider.
                    if (width > 0 && line.end > line.begin && clusterEnd(characters, line.begin) < line.end) {
                        EXPECT_LE(line.width, width + 0.01) << shown;
                    }
                }
                EXPECT_EQ(covered, characters.size()) << shown;
            }
        }
        for (const double fontSize : {0.0, 1.0, 20.0, 300.0, 1e6}) {
            auto& label = scene().addAt<Label>({480, 320}, text, fontSize);
            label.setDimensions({200, 0});
            // The screen shows the scene at half size, from its top left.
            const Rect bounds = label.textBounds();
            // The label is anchored at its middle, so half its size leads back to the bottom left
            // corner, from which the bounds are counted.
            const Vec2 corner = label.position() - Vec2(label.size().width, label.size().height) / 2;
            const Rect ink = inkOf(screenshot(), Color::white());
            // Without white pixels there is no ink to compare, and an empty box would be judged as
            // if it were some.
            if (ink.width > 0) {
                // A tenth of the font size plus one pixel, which is 2 units: 4 units at size 20,
                // 32 at size 300.
                const double slack = 0.1 * fontSize + 2;
                const std::string shown = fmt::format("{} at {}", text.substr(0, 12), fontSize);
                EXPECT_GE(ink.x * 2, corner.x + bounds.x - slack) << shown;
                EXPECT_LE(ink.right() * 2, corner.x + bounds.right() + slack) << shown;
                // Rows of the image count down from the top and the scene's y counts up from the
                // bottom: row 40 lies at 640 - 80 = 560. The ink's y is therefore its upper edge,
                // and its top() the lower one.
                EXPECT_LE(640 - ink.y * 2, corner.y + bounds.top() + slack) << shown;
                EXPECT_GE(640 - ink.top() * 2, corner.y + bounds.y - slack) << shown;
            }
            label.removeFromParent();
        }
    }
    takeProblems();
}

TEST_F(LabelTest, TheAtlasHoldsAFewPagesWhateverIsDrawn) {
    Fonts& fonts = Fonts::fun_Instance();
    Typeface& face = fonts.face(kRegularFont);
    // Weak, so that this list keeps no page alive and the count at the end shows only those still
    // held elsewhere.
    std::vector<std::weak_ptr<Texture>> pages;
    std::u32string emoji = U"😀";
    for (const int pixelSize : {24, 160}) {
        for (char32_t character = 0x1F300; character < 0x1F300 + 2000; ++character) {
            emoji[0] = character;
            const AtlasGlyph glyph = fonts.glyph(face, emoji, pixelSize, 0);
            // Past this line the texture is not null, so a dropped page, which locks to null,
            // can't be taken for it in the search below.
            if (!glyph.frame.texture)
                continue;
            const Rect page(0, 0, 1024, 1024), place = glyph.frame.rect;
            ASSERT_TRUE(page.contains(place.origin()) && page.contains({place.right(), place.top()}));
            if (std::ranges::none_of(pages, [&](const auto& known) { return known.lock() == glyph.frame.texture; }))
                pages.push_back(glyph.frame.texture);
        }
    }
    // Many pages were filled, and the atlas keeps no more than four.
    EXPECT_GT(pages.size(), 4U);
    EXPECT_LE(std::ranges::count_if(pages, [](const auto& page) { return !page.expired(); }), 4);
    takeProblems();
}

TEST_F(LabelTest, AnEmojiKeepsItsColoursAndOpacityWithTheOutlineBehind) {
    constexpr Color kBlue{0, 0, 255}, kRed{255, 0, 0}, kYellow{250, 200, 40};
    auto& label = scene().addAt<Label>({480, 320}, "国😀", 80);
    label.setColor(kBlue);
    label.setOutline(6, kRed);
    const Image image = screenshot();
    const Rect ideograph = inkOf(image, kBlue);
    const Rect emoji = inkOf(image, kYellow);
    const Rect stroke = inkOf(image, kRed);
    EXPECT_GT(emoji.width, 30);
    EXPECT_GT(emoji.x, ideograph.right());
    // On the ideograph's baseline, and the stroke goes round both.
    EXPECT_NEAR(emoji.center().y, ideograph.center().y, 4);
    EXPECT_LT(stroke.x, ideograph.x);
    EXPECT_GT(stroke.right(), emoji.right());

    label.setOutline(0);
    const Image plain = screenshot();
    // Its brow, at half the opacity, shows half as bright on the black.
    const int x = static_cast<int>(emoji.center().x), y = static_cast<int>(emoji.y + emoji.height / 5);
    label.setOpacity(128);
    const Color full = plain.at(x, y), faded = screenshot().at(x, y);
    // Guards the two checks after it: on a black pixel, half of nothing would pass as well.
    EXPECT_GT(full.r, 200);
    EXPECT_NEAR(faded.r, full.r / 2, 4);
    EXPECT_NEAR(faded.g, full.g / 2, 4);
}

TEST_F(LabelTest, BitmapFontAdvancesAndRefusesDamagedFiles) {
    makePicture("fonts/n.png", 64, 32);
    assets.write("fonts/n.fnt", R"(<font texture="n.png" lineHeight="32"><glyph char="1" x="0" y="0" w="24" h="32"
        advance="18"/><glyph char="级" x="28" y="0" w="34" h="32" advance="28"/></font>)");
    auto& label = scene().add<BitmapLabel>("appassets/fonts/n.fnt", "11级");
    // The last glyph counts with its width, 34, and not its advance, 28: 18 + 18 + 34 = 70.
    EXPECT_EQ(label.size(), Size(18 + 18 + 34, 32));
    label.setText(12);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("2 in")));

    int number = 0;
    // In turn: XML cut short, a picture that doesn't exist, no line height, and a glyph from 60 to
    // 69 in a picture 64 wide.
    for (const char* damaged :
         {"<font", R"(<font texture="none.png" lineHeight="9"/>)", R"(<font texture="n.png"/>)",
          R"(<font texture="n.png" lineHeight="9"><glyph char="1" x="60" w="9" h="9"/></font>)"}) {
        const std::string name = fmt::format("fonts/bad{}.fnt", ++number);
        assets.write(name, damaged);
        label.setFont(name);
        engine.draw();
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(name))) << damaged;
    }
}

TEST_F(LabelTest, RichLabelWrapsAcrossElements) {
    makePicture("coin.png", 60, 60);
    // Two ideographs at 40, the coin at 30 and the next ideograph at 20 make 90; the full stop
    // would bring the line to 110, over the 100 allowed.
    auto& rich = scene().add<RichLabel>(
        Size(100, 0),
        std::vector<RichElement>{{.text = "一二"}, {.picture = "coin.png"}, {.text = "三"}, {.text = "。四"}});
    // Each child is a line. The test stops here on a wrong count, as the next check indexes the
    // second one.
    ASSERT_EQ(rich.childCount(), 2U);
    // The full stop takes the character before it, of another element, to the second line.
    EXPECT_EQ(rich.children()[1]->children().front()->shownText(), "三");
    // The coin, 30 high, sets the height of the first line, and text alone gives the second its
    // 25.
    EXPECT_EQ(rich.size(), Size(100, 30 + 25));
}

} // namespace
} // namespace qm
