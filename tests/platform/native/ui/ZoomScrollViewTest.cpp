/*
 * Checks a looping list that keeps only the items near its view and calls back when one is
 * created, selected or clicked. The fixture marks ids beyond the filled entries as empty, notes
 * creations apart from other events, and passes each event on to a handler that a test may set.
 * Tests fill the list, move it by finger or by index, and read the events once it has settled. Ids
 * start at 1 and wrap around at the count.
 */
#include "platform/native/ui/ZoomScrollView.h"

#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace qm::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Five slots of 100 at the origin, of which the third selects.
class ZoomScrollViewTest : public EngineTest {
protected:
    void fill(int entries, int count) {
        entries_ = entries;
        // Cleared first, because initialize() already creates items and reports them.
        created.clear();
        list->initialize(count);
    }

    /// The ids on display, from the top.
    std::vector<int> ids() const {
        // Sorted by slot, since the order of the children need not be their order on display.
        std::map<int, int> bySlot;
        for (Node* child : list->children())
            bySlot[static_cast<ZoomItem*>(child)->index()] = static_cast<ZoomItem*>(child)->id();
        std::vector<int> result;
        result.reserve(bySlot.size());
        for (const auto& [slot, id] : bySlot)
            result.push_back(id);
        return result;
    }

    std::vector<std::string> settled() {
        // Long enough for a move to finish. Handing the events over empties the list, so each call
        // gives only what is new since the last.
        wait(2);
        return std::exchange(heard_, {});
    }

    void onEvent(std::string_view event, ZoomItem& item) {
        if (event == "create") {
            item.isEmpty(item.id() > entries_);
            created.push_back(item.id());
        } else {
            heard_.push_back(fmt::format("{} {}", event, item.id()));
        }
        if (handler)
            handler(event, item);
    }

    // No event may come while the list is being constructed: handler, created and the private
    // members are set up only after it.
    Handle<ZoomScrollView> list = scene().add<ZoomScrollView>(ZoomLayout{{300, 500}, {300, 100}, 0, 5, 3},
                                                              std::bind_front(&ZoomScrollViewTest::onEvent, this));
    ZoomScrollView::Delegate handler;
    std::vector<int> created;

private:
    std::vector<std::string> heard_;
    int entries_ = 0;
};

TEST_F(ZoomScrollViewTest, MakesOnlyTheItemsOnDisplayAndNoneTwice) {
    fill(1000, 1000);
    // The selected item comes first, then three before it, wrapping to 998, and three after: five
    // slots and a spare at each end. With only 3 entries, each is made once and the other slots
    // stay bare.
    EXPECT_THAT(created, ElementsAre(1, 998, 999, 1000, 2, 3, 4));
    EXPECT_EQ(list->selectedItem()->worldBounds(), Rect(0, 200, 300, 100));
    EXPECT_THAT(settled(), IsEmpty());
    fill(3, 3);
    EXPECT_THAT(ids(), ElementsAre(3, 1, 2));
    fill(5, 5);
    EXPECT_THAT(ids(), ElementsAre(4, 5, 1, 2, 3));
}

TEST_F(ZoomScrollViewTest, SelectFollowsDragsMovesAndTheRestingItemsClick) {
    fill(20, 20);
    list->setMoveSpeed(0);
    // 210 upwards is about two slots, from 1 to 3. The 30 of the next drag are less than half a
    // slot, so the list falls back and selects 3 again.
    drag({150, 100}, {150, 310});
    EXPECT_THAT(settled(), ElementsAre("select 3"));
    drag({150, 100}, {150, 130});
    EXPECT_THAT(settled(), ElementsAre("select 3"));
    list->movetoIndex(3);
    EXPECT_THAT(settled(), IsEmpty());
    // Index 0 is the place before 1, which wraps to 20.
    list->movetoIndex(0);
    EXPECT_THAT(settled(), ElementsAre("select 20"));

    // A drag of 8 is still a click on 20, and the tap a slot lower clicks 1 without selecting it.
    // The last tap falls in the excepted rectangle and clicks nothing.
    drag({150, 250}, {150, 258});
    tap({150, 150});
    list->pushExceptClickRect({0, 0, 100, 500});
    tap({50, 250});
    EXPECT_THAT(settled(), ElementsAre("click 20", "select 20", "click 1"));
}

TEST_F(ZoomScrollViewTest, NeverStaysOnAnEmptyItem) {
    // Items 3 to 9 are empty, so the move to 6 may not end there: 4 is reported first, then the
    // list comes to rest on 2.
    fill(2, 9);
    list->movetoIndex(6);
    EXPECT_THAT(settled(), ElementsAre("select 4", "select 2"));

    // With no filled item there is nothing to select, and neither the drag nor the move takes the
    // list away from 1. An empty item can still be clicked.
    fill(0, 9);
    drag({150, 100}, {150, 400});
    list->movetoIndex(5);
    tap({150, 250});
    EXPECT_THAT(settled(), ElementsAre("click 1"));
}

TEST_F(ZoomScrollViewTest, HandlersMayRebuildOrRemoveTheList) {
    fill(20, 20);
    handler = [this](std::string_view event, ZoomItem& item) {
        // Rebuilds the list from inside its own creation of item 6. The move under way is dropped
        // without a selection, and as the new list has only 4 items, this does not happen again.
        if (event == "create" && item.id() == 6)
            fill(4, 4);
        if (event == "click")
            list->removeFromParent();
    };
    list->movetoIndex(6);
    EXPECT_THAT(settled(), IsEmpty());
    EXPECT_THAT(ids(), ElementsAre(4, 1, 2, 3));
    // The click is noted before the handler removes the list, which happens while the list is
    // still handling the touch.
    tap({150, 250});
    EXPECT_THAT(settled(), ElementsAre("click 1"));
}

} // namespace
} // namespace qm::ui
