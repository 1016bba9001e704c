/*
 * Checks the helpers that build labels, texts, buttons and rich text from a short description, and
 * the one that centres a row of nodes. The tests write the pictures and text records they need,
 * create nodes in the scene and compare sizes, positions and tags.
 */
#include "frame/ui/Factories.h"

#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace qm::ui {
namespace {

using FactoriesTest = EngineTest;

TEST_F(FactoriesTest, OnlyALabelLetsItsSizeOverrideTheTextRecord) {
    assets.write("language.json", R"({"buy": {"content": "购买%d次", "size": 30}})");
    // The record asks for 30. The label follows the 18 it was given, while the text below keeps
    // the record's size.
    EXPECT_EQ(createLabel({.language = "buy", .size = 18, .parent = &scene()}).fontSize(), 18);
    EXPECT_EQ(createText({.language = "buy", .size = 18, .parent = &scene()}).fontSize(), 30);
    EXPECT_EQ(createText({.txt = textOf("buy", 3), .size = 18, .parent = &scene()}).text(), "购买3次");
    EXPECT_THROW(createLabel({.txt = 5}), std::invalid_argument);
}

TEST_F(FactoriesTest, ButtonsCarryTheirCaptionAndTag) {
    makePicture("ui/n.png", 100, 50);
    const Button& button = createButton({.norPic = "ui/n.png",
                                         .font = {{.txt = "一个很长的标题", .pos = {0, 5}}},
                                         .pos = {500, 500},
                                         .parent = &scene()});
    EXPECT_EQ(button.lbl->position(), Vec2(50, 28));
    // The caption is wider than the picture, so it has to be shrunk to fit the 100 of the button.
    EXPECT_LT(button.lbl->size().width, 100);

    int tapped = 0;
    // Tags follow the order of the list and start at 1, so the button at x 300 reports 2.
    createBttons(scene(), "ui/", {{.norPic = "n.png", .pos = {100, 100}}, {.norPic = "n.png", .pos = {300, 100}}},
                 onRelease([&](Node& sender) { tapped = sender.tag(); }));
    tap({300, 100});
    EXPECT_EQ(tapped, 2);
}

TEST_F(FactoriesTest, ShortMarkupSplitsIntoElements) {
    // An element reads as tag, then text or picture, then the red part of its colour, where 9 is
    // the default. Only the first bar ends the colour, so "a|b" stays whole; a brace that is never
    // closed is plain text, and empty markup still gives one element.
    const std::pair<const char*, const char*> cases[] = {
        {"剩余{255,0,0|3}天", "1:剩余/9 2:3/255 3:天/9 "},
        {"{img|a.png}{yellow|a|b}", "1:a.png/255 2:a|b/255 "},
        {"{pink|x}a{b", "1:x/0 2:a{b/9 "},
        {"", "1:/9 "},
    };
    for (const auto& [markup, expected] : cases) {
        std::string found;
        for (const RichElement& element : createRichTextItems(markup, {9, 9, 9}, 20))
            found += fmt::format("{}:{}{}/{} ", element.tag, element.text, element.picture, element.color.r);
        EXPECT_EQ(found, expected);
    }
}

TEST_F(FactoriesTest, ARowIsCentredWithItsTrailingGap) {
    Node& first = scene().add(Size(100, 10));
    Node& second = scene().add(Size(50, 10));
    second.setScale(2);
    // The scaled width counts, so both nodes are 100 wide. With a gap of 10 after each the row is
    // 220 wide, and centred on 480 it starts at 480 - 110 = 370.
    adjustCenterX({&first, &second});
    EXPECT_EQ(first.boundingBox().x, 370);
    EXPECT_EQ(second.boundingBox().x, 480);
}

} // namespace
} // namespace qm::ui
