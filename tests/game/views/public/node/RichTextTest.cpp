/*
 * Lays marked-up text out in a column 100 wide and compares the pieces with a written form of
 * their place. Type of 20 lets five ideographs into a row, and a row is 25 high plus the gap of 5,
 * so rows begin 30 apart. One test covers wrapping, escapes, pictures and alignment, the other the
 * style fields of a piece.
 */
#include "game/views/public/node/RichText.h"

#include "frame/managers/constants/Fonts.h"
#include "platform/engine/text/Label.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace qm {
namespace {

class RichTextTest : public EngineTest {
protected:
    /// 100 wide, in type of 20, with rows 5 apart.
    RichText& lay(std::string markup) {
        return scene().add<RichText>(RichText::Setup{std::move(markup), 20, {1, 2, 3}, 100, 5});
    }
};

TEST_F(RichTextTest, LaysChunksOutInRows) {
    makePicture("tall.png", 40, 80);
    makePicture("wide.png", 400, 100);
    const struct {
        const char* markup;
        /// Each as its text or picture, its x and the depth of its top.
        const char* chunks;
        // Each row's content plus 5: the picture of 80 halved gives 40 + 5 = 45, and at full size
        // below a line of text 30 + 85 = 115. The picture 400 wide is shrunk to 100, hence 25
        // high, whatever its sc asks for.
        double height;
    } cases[] = {
        {"", "", 5},
        {"{txt=a=b}", "", 5},
        {"一二三四五六", "一二三四五 0 2.5|六 0 32.5|", 60},
        {"一二{txt=三四五六}", "一二 0 2.5|三四五 40 2.5|六 0 32.5|", 60},
        // An emoji is wider than an ideograph, and one of several characters stays whole.
        {"一二三😀五", "一二三😀 0 2.5|五 0 32.5|", 60},
        {"一二三四👨‍👩‍👧", "一二三四 0 2.5|👨‍👩‍👧 0 32.5|", 60},
        {"一二三四\u200D\uFE0F五", "一二三四五 0 2.5|", 30},
        {"a{{b}}c||d", "a{b}c|d 0 2.5|", 30},
        {"a{b", "a{b 0 2.5|", 30},
        {"{txt=一}\n\n二", "一 0 2.5|二 0 62.5|", 90},
        {"{img=tall.png|sc=0.5}{txt=一|a=0}{txt=二|a=2}", "tall.png 0 2.5|一 20 0|二 40 20|", 45},
        {"一\n{img=tall.png}", "一 0 2.5|tall.png 0 32.5|", 115},
        {"一{img=wide.png|sc=3}二", "一 0 2.5|wide.png 0 32.5|二 0 62.5|", 90},
    };
    for (const auto& each : cases) {
        const RichText& text = lay(each.markup);
        std::string chunks;
        for (const Node* chunk : text.children()) {
            // Rows run downwards from the origin, so tops are zero or negative. The absolute value
            // turns them into depths and keeps a negative zero from printing as -0.
            chunks += fmt::format("{}{} {} {}|", chunk->shownText(), chunk->shownPicture(), chunk->boundingBox().x,
                                  std::abs(chunk->boundingBox().top()));
        }
        EXPECT_EQ(chunks, each.chunks) << each.markup;
        EXPECT_EQ(text.height(), each.height) << each.markup;
    }
}

TEST_F(RichTextTest, FieldsStyleOnlyTheirOwnPiece) {
    // The later c wins, the unknown x is ignored, and a size that is no number falls back to the
    // 20 of the setup. The second piece takes its colour from the setup, not from the piece before
    // it.
    const auto labels = lay("{txt=a|c=0,0,0|c=255,0,0|f=1|s=24|x=1}{txt=b|f=2|s=big}").children();
    const auto styleOf = [](Node* node) {
        const auto& label = dynamic_cast<Label&>(*node);
        return std::tuple(label.color(), label.font(), label.fontSize());
    };
    EXPECT_EQ(styleOf(labels.at(0)), std::tuple(Color(255, 0, 0), FONT::TE_HEI, 24));
    EXPECT_EQ(styleOf(labels.at(1)), std::tuple(Color(1, 2, 3), FONT::HEI, 20));
}

} // namespace
} // namespace qm
