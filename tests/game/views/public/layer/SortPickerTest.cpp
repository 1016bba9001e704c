/*
 * Opens a sort picker in its two forms, a column of entries and a scrolling list, and checks which
 * orders it reports and when it goes away. The fixture's open() fills in what both forms share and
 * records each reported order in chosen. The column reports an order when its entry is tapped and
 * stays open; the list reports the one it rests on as it closes.
 */
#include "game/views/public/layer/SortPicker.h"
#include "frame/managers/GameManager.h"
#include "tests/support/FrameTest.h"

#include <algorithm>
#include <iterator>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{480, 320};
constexpr Vec2 kCorner{5, 5};

/// The nodes of a type under a node, depth first.
template <class T>
std::vector<T*> findUnder(const Node& node) {
    std::vector<T*> found;
    // A match is listed before the matches inside it, and the starting node itself is left out.
    for (Node* child : node.children()) {
        if (auto* each = dynamic_cast<T*>(child))
            found.push_back(each);
        std::ranges::copy(findUnder<T>(*child), std::back_inserter(found));
    }
    return found;
}

class SortPickerTest : public FrameTest {
protected:
    // Overwrites the names and the panel's place in the options passed in. Orders are numbered
    // from 1 by their place among the names.
    Handle<SortPicker> open(SortPicker::Options options) {
        options.names = {"上线时间", "玩家等级", "战斗力"};
        options.panelPlace = kMiddle;
        return page.add<SortPicker>(std::move(options), [this](int order) { chosen.push_back(order); });
    }

    Layer& page = engine.runScene().addAt<Layer>(gameManager().margins());
    std::vector<int> chosen;
};

TEST_F(SortPickerTest, AColumnChoosesTheOrderReleasedOnAndTheVeilClosesItWithNone) {
    const auto picker = open({.choice = SortPicker::Choice::Pressed,
                              .column = SortPicker::Column{.width = 250,
                                                           .pitch = 50,
                                                           .entryPicture = "company_ui/sort_item.png",
                                                           .light = "company_ui/sort_light.png",
                                                           .margin = 20},
                              .panel = "company_ui/sort_bg.png"});
    // The press begins one pitch of 50 above the middle, on an entry. Lifting it in the corner
    // neither chooses an order nor closes the picker.
    drag(kMiddle + Vec2(0, 50), kCorner);
    EXPECT_THAT(chosen, IsEmpty()) << "lifted beside the order";
    tapText("玩家等级");
    tapText("战斗力");
    EXPECT_THAT(chosen, ElementsAre(2, 3));
    EXPECT_TRUE(picker) << "its owner closes it";
    tap(kCorner);
    EXPECT_FALSE(picker);
    EXPECT_THAT(chosen, ElementsAre(2, 3));
}

TEST_F(SortPickerTest, AListOfEachOrderOnceOpensOnTheCurrentOneWithTheRestEmpty) {
    const auto picker = open({.list = "picked",
                              .first = 3,
                              .layout = {{250, 300}, {250, 59}, 9, 7, 5, {}},
                              .once = true,
                              .panel = "train_ui/a_filter_bg.png",
                              .listCorner = kMiddle - Vec2(125, 150)});
    // Gives the list time to build its rows and settle on the third order.
    wait(1);
    const auto lists = findUnder<ui::ZoomScrollView>(*picker);
    ASSERT_EQ(lists.size(), 1U);
    ASSERT_TRUE(lists[0]->selectedItem());
    EXPECT_EQ(lists[0]->selectedItem()->id(), 3);
    // There are more rows than orders. Those with ids above 3 fill the list up and must be empty,
    // so no order appears a second time.
    const auto rows = findUnder<ui::ZoomItem>(*lists[0]);
    EXPECT_GT(rows.size(), 3U);
    for (const ui::ZoomItem* row : rows)
        EXPECT_EQ(row->isEmpty(), row->id() > 3) << row->id();
    tap(kCorner);
    wait(0.1);
    EXPECT_THAT(chosen, ElementsAre(3));
    EXPECT_FALSE(picker);
}

} // namespace
} // namespace qm
