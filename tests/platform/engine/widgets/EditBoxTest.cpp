/*
 * Drives an EditBox as a player would, with taps and with keys sent to the shared Keyboard, and
 * checks its text, its events and what it draws. A tap or beginEditing gives the box the keyboard;
 * until then, typed text goes nowhere. The fixture notes the events by name in one list, where a
 * test may add its own entries to prove an order. Lengths are counted in code points, while the
 * caret moves by whole visible characters.
 */
#include "platform/engine/widgets/EditBox.h"

#include "platform/core/Utf8.h"

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Keyboard.h"
#include "tests/support/EngineTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class EditBoxTest : public EngineTest {
protected:
    EditBoxTest() {
        // The names are looked up by the event's number, so they must stand in the order of the
        // EditEvent values. A test that needs other notes replaces this handler.
        box->onEvent = [this](EditEvent event) {
            constexpr const char* kNames[] = {"began", "changed", "ended", "return"};
            heard.emplace_back(kNames[static_cast<int>(event)]);
        };
    }

    // The node that draws the text, found by its place in the tree: the first child of the box's
    // first child. What it shows can differ from text(), as with a password or an open
    // composition.
    const Node& line() const { return *box->children().front()->children().front(); }

    Handle<EditBox> box = scene().addAt<EditBox>({200, 100}, Size(200, 40), "");
    Keyboard& keyboard = Keyboard::fun_Instance();
    std::vector<std::string> heard;
};

// The first typing has no box to go to, setText tells nothing, and a second tap inside the box
// does not begin again. The tap on the button ends the edit first, so its listener already reads
// "12". The first Enter then finds no box in edit.
TEST_F(EditBoxTest, ATapElsewhereEndsTheEditBeforeItActsAndOnlyTheReturnKeyReturns) {
    makePicture("n.png", 50, 50);
    scene().addAt<Button>({500, 100}, "n.png").setListener(onRelease([this] { heard.push_back(box->text()); }));
    keyboard.type("lost");
    box->setText("1");
    tap({280, 100});
    keyboard.type("2");
    tap({280, 100});
    tap({500, 100});
    keyboard.press(Key::Enter);
    // Only the return key returns.
    tap({280, 100});
    keyboard.press(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("began", "changed", "ended", "12", "began", "ended", "return"));
}

TEST_F(EditBoxTest, TellsEachChangeOfTheTextAsItIsTyped) {
    box->setMaxLength(3);
    box->onEvent = [this](EditEvent event) {
        if (event == EditEvent::Changed)
            heard.push_back(box->text());
        else if (event == EditEvent::Ended)
            heard.emplace_back("ended");
    };
    // The limit of 3 lets only the 3 of "34" in. Setting "9" from code is not told, so the last
    // change heard is the Backspace that left "12".
    box->setText("0");
    tap({280, 100});
    keyboard.type("1");
    keyboard.type("2");
    // Neither a caret that moves nor a key or a text that changes nothing is a change.
    keyboard.press(Key::Home);
    keyboard.press(Key::Backspace);
    keyboard.type("\t");
    keyboard.press(Key::Delete);
    keyboard.press(Key::End);
    keyboard.type("34");
    keyboard.press(Key::Backspace);
    box->setText("9");
    keyboard.press(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("01", "012", "12", "123", "12", "ended"));
}

TEST_F(EditBoxTest, EditsByCharactersWithinItsLimit) {
    box->setMaxLength(4);
    box->setText("一三");
    // The line of text starts at x 110, and 24 further on is the gap between the two characters,
    // where the typed one must land.
    tap({110 + 24, 100});
    keyboard.type("二\n\t");
    keyboard.press(Key::End);
    keyboard.type("四五六");
    EXPECT_EQ(box->text(), "一二三四");
    // Left and Backspace erase 三; at the start, Left and Backspace do nothing; Delete then takes
    // 一, which leaves "二四".
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Left, Key::Backspace, Key::Delete})
        keyboard.press(key);
    EXPECT_EQ(box->text(), "二四");

    // An emoji of several characters is stepped over and erased whole.
    box->setMaxLength(0);
    box->setText("👍🏽👨‍👩‍👧🇨🇳");
    for (const Key key : {Key::End, Key::Left, Key::Backspace, Key::Home, Key::Delete})
        keyboard.press(key);
    EXPECT_EQ(box->text(), "🇨🇳");
}

TEST_F(EditBoxTest, ItsLimitDropsWholeClustersAndItsCaretStandsBetweenThem) {
    box->setMaxLength(8);
    // Two letters and a family of five code points make 7 of 8. The thumb with its skin tone needs
    // two, so it is refused whole, while "x" fills the last place and the flag after it is
    // dropped.
    box->setText("ab👨‍👩‍👧");
    tap({280, 100});
    keyboard.type("👍🏽");
    EXPECT_EQ(box->text(), "ab👨‍👩‍👧");
    keyboard.type("x🇨🇳");
    EXPECT_EQ(box->text(), "ab👨‍👩‍👧x");
    // A lower limit cuts the present text at once. The family would not fit in 4, and the "x"
    // behind it goes too instead of closing up.
    box->setMaxLength(4);
    EXPECT_EQ(box->text(), "ab");
    keyboard.type("🇨🇳🇯🇵");
    EXPECT_EQ(box->text(), "ab🇨🇳");

    // In a long text of families, a tap and a backspace fall between two of them.
    box->setMaxLength(0);
    std::string families;
    for (int i = 0; i < 600; ++i)
        families += "👨‍👩‍👧";
    box->setText(families);
    tap({200, 100});
    keyboard.press(Key::Backspace);
    keyboard.type("x");
    const std::string text = box->text();
    const std::size_t x = text.find('x');
    ASSERT_NE(x, text.npos);
    // The Backspace takes one family of the 600 and the "x" adds one code point. Its place must be
    // a multiple of 5, or it would have split a family.
    EXPECT_EQ(utf8::length(text), 5 * 599 + 1);
    EXPECT_EQ(utf8::length(text.substr(0, x)) % 5, 0U);
}

TEST_F(EditBoxTest, ACompositionIsShownButIsNoTextUntilCommitted) {
    box->beginEditing();
    keyboard.compose("ni");
    // While a composition is open, Enter belongs to it: the edit goes on and nothing is told.
    // Ending the edit by a tap elsewhere drops the uncommitted "hao".
    keyboard.press(Key::Enter);
    EXPECT_EQ(line().shownText(), "ni");
    EXPECT_EQ(box->text(), "");
    keyboard.type("你");
    keyboard.compose("hao");
    EXPECT_THAT(heard, ElementsAre("began", "changed"));
    tap({600, 600});
    EXPECT_EQ(line().shownText(), "你");
}

TEST_F(EditBoxTest, HidesAPasswordAndKeepsTheCaretInSight) {
    box->setInputFlag(InputFlag::Password);
    box->beginEditing();
    keyboard.type(std::string(60, 'x'));
    EXPECT_EQ(line().shownText(), std::string(60, '*'));
    // The box reaches from x 100 to 300. With the caret at the end, the long line is shifted left
    // until its end is in view; Home brings its start back to 110.
    EXPECT_NEAR(line().worldBounds().right(), 288, 0.01);
    keyboard.press(Key::Home);
    EXPECT_NEAR(line().worldBounds().x, 110, 0.01);
}

TEST_F(EditBoxTest, LosesTheKeyboardWhenHiddenOrRemoved) {
    box->beginEditing();
    box->setVisible(false);
    step();
    EXPECT_EQ(keyboard.focus(), nullptr);

    box->setVisible(true);
    box->beginEditing();
    int events = 0;
    // Set after the edit began, so only its end is counted. Enter would tell an end and then a
    // return, but the box removed by the first must not tell the second.
    box->onEvent = [&](EditEvent) {
        ++events;
        box->removeFromParent();
    };
    keyboard.press(Key::Enter);
    step();
    keyboard.type("x");
    EXPECT_EQ(events, 1);
}

} // namespace
} // namespace qm
