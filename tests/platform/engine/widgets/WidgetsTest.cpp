/*
 * Plays fingers on buttons, check boxes, sliders, lists and page views, and checks what they
 * report and where they come to rest. The tests send touches at points whose meaning follows from
 * the picture and view sizes, then let time pass for glides and springs to finish. Heights count
 * upwards from the bottom, so a list at its top has a negative content position. Taps and scroll
 * events gather in the fixture.
 */
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/CheckBox.h"
#include "platform/engine/widgets/ListView.h"
#include "platform/engine/widgets/PageView.h"
#include "platform/engine/widgets/Slider.h"
#include "tests/support/EngineTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        for (const char* name : {"n.png", "s.png", "d.png"})
            makePicture(name, 100, 50);
    }

    /// 200 x 200 at the origin, with buttons that count their taps.
    ListView& addList(int rows) {
        auto& list = scene().add<ListView>(Size(200, 200));
        for (int row = 0; row < rows; ++row)
            list.pushItem<Button>("n.png").setListener(onRelease([this] { ++taps; }));
        // Repeats in a row are noted once, so that a test can expect the order of events without
        // knowing how many frames a scroll took.
        list.onScroll = [this](ScrollEvent event) {
            if (events.empty() || events.back() != event)
                events.push_back(event);
        };
        return list;
    }

    int taps = 0;
    std::vector<ScrollEvent> events;
};

TEST_F(WidgetsTest, ButtonReportsPhasesAndShowsItsState) {
    using enum TouchPhase;
    std::vector<TouchPhase> phases;
    // Counts the touches that get past the button. It must stay at 0, even for the finger that is
    // lifted outside.
    scene().listenTouches({.ended = [this](const Touch&) { ++taps; }});
    auto& button = scene().addAt<Button>({100, 100}, "n.png", "s.png", "d.png");
    button.setListener([&](Node&, TouchPhase phase) { phases.push_back(phase); });

    engine.touches().begin(0, {100, 100});
    EXPECT_EQ(button.shownPicture(), "s.png");
    engine.touches().move(0, {300, 100});
    EXPECT_EQ(button.shownPicture(), "n.png");
    engine.touches().end(0, {300, 100});
    tap({100, 100});
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Ended));
    EXPECT_EQ(taps, 0);

    phases.clear();
    engine.touches().begin(0, {100, 100});
    // Disabling the button under a finger cancels the touch at once; neither lifting that finger
    // nor a new tap is reported.
    button.setEnabled(false);
    engine.touches().end(0, {100, 100});
    tap({100, 100});
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    EXPECT_EQ(button.shownPicture(), "d.png");
}

TEST_F(WidgetsTest, CheckBoxAndSliderReportOnlyWhatAFingerChanges) {
    std::vector<double> reports;
    auto& box = scene().addAt<CheckBox>({100, 100}, "n.png", "s.png");
    box.onChange = [&](bool ticked) { reports.push_back(ticked); };
    auto& slider = scene().addAt<Slider>({300, 100}, "n.png", "s.png", "d.png");
    slider.onChange = [&](double percent) { reports.push_back(percent); };
    box.setTicked(true);
    slider.setPercent(10);
    tap({100, 100});
    // The slider is 100 wide around x 300, so it starts at 250 and x 275 is 25 percent. Far past
    // its right end it stops at 100. The values set from code above are not reported.
    drag({275, 100}, {900, 100}, 2);
    EXPECT_THAT(reports, ElementsAre(0, 25, 100));
}

TEST_F(WidgetsTest, DragScrollsAListAndIsNoTap) {
    ListView& list = addList(40);
    // A finger that strays by 5 still taps the row; the 30 of the next drag scroll the list and
    // must not count as a tap.
    drag({100, 175}, {100, 180});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(list.offsetFromTop(), 0);

    drag({100, 160}, {100, 190}, 2);
    wait(2);
    EXPECT_EQ(taps, 1);
    EXPECT_GT(list.offsetFromTop(), 100) << "it glides on";
    EXPECT_THAT(events, ElementsAre(ScrollEvent::Scrolling, ScrollEvent::Ended));

    list.jumpToBottom();
    // This point lies above the view, where rows scrolled past the top would be: they must not
    // take touches.
    tap({100, 225});
    EXPECT_EQ(taps, 1) << "a row that is out of view";
}

TEST_F(WidgetsTest, ListSpringsBackOnlyWithBounce) {
    ListView& list = addList(10);
    drag({100, 180}, {100, 80});
    EXPECT_EQ(list.offsetFromTop(), 0);
    wait(1);
    // The drag without bounce may have left events too, and only those of the second drag are
    // compared.
    events.clear();

    list.setBounce(true);
    drag({100, 180}, {100, 80});
    EXPECT_LT(list.offsetFromTop(), -30);
    wait(2);
    EXPECT_EQ(list.offsetFromTop(), 0);
    EXPECT_THAT(events, ElementsAre(ScrollEvent::Scrolling, ScrollEvent::Bouncing, ScrollEvent::Ended));
}

TEST_F(WidgetsTest, ListFollowsItsItemsAndKeepsItsOffset) {
    ListView& list = addList(10);
    list.setItemMargin(-10);
    // Ten rows of 50 with nine overlaps of 10 make 410. In a view of 200 the top is at -210, so a
    // position of -180 is 30 from the top.
    EXPECT_EQ(list.content().size().height, 410);
    list.setContentPosition({0, -180});

    list.items()[0]->setSize({200, 117});
    list.items()[9]->removeFromParent();
    step();
    const Node& inserted = list.insertItem(1, Size(80, 60));
    EXPECT_EQ(list.offsetFromTop(), 30);
    // The content's top is at 200 + 30. The first row takes 117 less the overlap of 10, then come
    // the new item's own 60. It is centred: (200 - 80) / 2 = 60.
    EXPECT_EQ(inserted.worldBounds(), Rect(60, 200 + 30 - 107 - 60, 80, 60));

    list.removeAllItems();
    EXPECT_EQ(list.contentPosition(), Vec2());
}

TEST_F(WidgetsTest, ListGlidesInTheTimeItIsGivenSlowingDownTowardsTheEnd) {
    ListView& list = addList(10);
    const double bottom = list.contentPosition().y;
    list.scrollTo({0, 0}, 0.5);
    wait(0.25);
    // Half the time covers 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way: from -300 the list should be
    // near -37.5.
    EXPECT_NEAR(list.contentPosition().y, bottom * (1 - 0.875), 10);
    wait(0.25);
    EXPECT_EQ(list.contentPosition(), Vec2());
    step();
    EXPECT_EQ(events.back(), ScrollEvent::Ended);
}

TEST_F(WidgetsTest, PageViewTurnsOnePageAtATime) {
    std::vector<int> turns;
    auto& view = scene().add<PageView>(Size(400, 200));
    for (int page = 0; page < 3; ++page)
        view.addPage({380, 200});
    view.onTurn = [&](int page) { turns.push_back(page); };
    // The drag of 20 is too short and stays on page 0, while 390 turns a single page. The fourth
    // drag finds no page after 2. A turn is reported even when the page stays the same.
    for (const double way : {-20.0, -390.0, -200.0, -200.0, 200.0}) {
        const Vec2 from(way < 0 ? 395 : 5, 100);
        drag(from, from + Vec2(way, 0));
        wait(1);
    }
    EXPECT_THAT(turns, ElementsAre(0, 1, 2, 2, 1));
    // Pages lie a whole view apart, although they are only 380 wide: page 1 rests at -400.
    EXPECT_EQ(view.contentPosition(), Vec2(-400, 0));
}

} // namespace
} // namespace qm
