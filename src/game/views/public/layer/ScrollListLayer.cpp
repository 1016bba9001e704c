/*
 * Builds three kinds of zoom list that share a background and a sort bar and differ in row layout
 * and bar content. A constructor makes the list and its background; `fun_initSort` of the kind in
 * hand then adds the bar, which starts below the screen until `fun_SortLayerMoveAction` slides it
 * in. Buttons and counter labels are children of `SortLayer`, so `addSortBar` has to run before
 * any of them is made.
 */
#include "game/views/public/layer/ScrollListLayer.h"

#include "frame/ui/Factories.h"

namespace qm {
namespace {

constexpr char kFilterPicture[] = "common/scroll/filter_n.png";
constexpr Vec2 kListPos{0, 50};
constexpr Vec2 kTaskListPos{25, 30};
constexpr Vec2 kBarOutOfSight{0, -100};
constexpr double kBarMiddle = 28;
constexpr double kButtonStep = 116;
constexpr double kFirstButtonX = 64;
constexpr Vec2 kCounterRight{392, kBarMiddle};
constexpr double kCounterPadding = 14;

// The fields are view size, row size, row total, visible rows, selection slot and scales. There
// are two more scales than visible rows, and the full size stands fifth for selection slot 4; a
// change of the visible rows or the slot has to keep the scales in step.
ui::ZoomLayout sevenRows(int count) {
    return {{400, 530}, {394, 100}, count, 7, 4, {0.62, 0.62, 0.72, 0.82, 1, 0.82, 0.72, 0.62, 0.62}};
}

ui::ZoomLayout fiveRows() {
    return {{630, 680}, {584, 140}, 8, 5, 3, {0.75, 0.75, 0.82, 1, 0.82, 0.75, 0.75}};
}

// Runs two endless loops side by side. The hops take 4 x 0.5 + 1.5 = 3.5 seconds, and the swelling
// takes 2 x (0.5 + 0.5) + 1.5 = 3.5 seconds, so the two stay in step; a change to one duration
// needs a matching change in the other loop.
void addNewBadge(Node& button) {
    auto& badge = button.addAt<Sprite>(button.size().at({0.92, 0.85}), "top_ui/msg_new.png");
    badge.run(act::forever(act::sequence({act::repeat(act::jumpBy(0.5, {}, 10), 4), act::jumpBy(1.5, {}, 10)})));
    const Action swell = act::scaleBy(0.5, 1.2);
    badge.run(act::forever(act::sequence({act::repeat(act::sequence({swell, swell.reversed()}), 2), act::delay(1.5)})));
}

} // namespace

// Without a `minimumCount` the base class gets the visible rows plus two: 9 for the seven-row
// layout and 7 for the five-row one.
SortBarListLayer::SortBarListLayer(std::string delegateName, const ui::ZoomLayout& layout, Vec2 listPos,
                                   std::string_view bgPicture, std::string_view selectPicture,
                                   std::optional<int> minimumCount)
    : ZoomListLayer(std::move(delegateName), layout, minimumCount.value_or(layout.visibleCount + 2), listPos,
                    selectPicture) {
    bg = ui::createSprite({.pic = bgPicture.empty() ? "common/scroll/a_list_bg.png" : bgPicture,
                           .anchor = Anchor::bottomLeft,
                           .parent = this,
                           .z = -1});
}

void SortBarListLayer::fun_SortLayerMoveAction(double seconds, double y) {
    if (SortLayer) {
        // A slide still under way would go on pulling the bar towards its old height, so it is
        // stopped before the new one starts.
        SortLayer->stopAllActions();
        SortLayer->run(act::moveTo(seconds, {0, y}));
    }
}

void SortBarListLayer::addShade() {
    ui::createSprite({.pic = "common/scroll/herolist_mask.png", .anchor = Anchor::bottomLeft, .parent = this});
}

void SortBarListLayer::addSortBar() {
    SortLayer = addAt(kBarOutOfSight);
    ui::createSprite(
        {.pic = "common/scroll/herolist_option.png", .anchor = Anchor::bottomLeft, .parent = SortLayer.get()});
}

// Place 1 puts the button's x at 64 and place 2 at 64 + 116 = 180, both at the bar's middle
// height. The returned button lets the caller add to it, as the badge does.
Button& SortBarListLayer::addBarButton(int place, std::string_view normal, std::string_view pressed, int tag,
                                       WidgetListener listener) {
    return ui::createButton({.norPic = normal,
                             .selPic = pressed,
                             .pressZoom = true,
                             .tag = tag,
                             .pos = {kFirstButtonX + (place - 1) * kButtonStep, kBarMiddle},
                             .parent = SortLayer.get()},
                            std::move(listener));
}

ScrollListLayer::ScrollListLayer(std::string delegateName, std::string_view bgPicture, std::string_view selectPicture)
    : SortBarListLayer(std::move(delegateName), sevenRows(10), kListPos, bgPicture, selectPicture) {}

void ScrollListLayer::fun_initSort(WidgetListener filterFn, WidgetListener bookFn) {
    addShade();
    addSortBar();
    countBg = ui::createSprite({.pic = "common/scroll/count_bg.png",
                                .anchor = Anchor::right,
                                .pos = kCounterRight,
                                .parent = SortLayer.get()});
    // The text is anchored at its right end, x = 392 - 14 = 378, so a longer count grows to the
    // left and keeps its distance from the edge.
    lblNumIndex = addCounterLabel("120/120", 22, kCounterRight.x - kCounterPadding);
    addBarButton(1, kFilterPicture, {}, kSortButton, std::move(filterFn));
    if (bookFn)
        addBarButton(2, "friendsui/book.png", {}, -1, std::move(bookFn));
}

void ScrollListLayer::fun_indexChange(int index) {
    if (lblNumIndex)
        lblNumIndex->setText(formatText("%d/%d", index, totalCount()));
}

// Replaces the single counter by three labels laid out from right to left, since each needs the
// left edge of the one before: "/50" ends at 378, "12" ends where "/50" begins, and the title ends
// 14 further left. `fun_initSort` must have run, because `countBg` is used without a check.
void ScrollListLayer::fun_companyIndexChange(int count, int max) {
    constexpr double kSize = 18;
    countBg->setPicture("company_ui/count_bg1.png");
    // The labels of an earlier call go first, so that repeated calls do not stack texts on one
    // another.
    for (const Handle<Label>& label : {lblNumIndex, lblNumCount, staffTitle_})
        removeNode(label);
    lblNumIndex = addCounterLabel(formatText("/%d", max), kSize, kCounterRight.x - kCounterPadding);
    lblNumCount = addCounterLabel(std::to_string(count), kSize, lblNumIndex->boundingBox().x);
    staffTitle_ = addCounterLabel(zq::text("kit.list.staff"), kSize, lblNumCount->boundingBox().x - kCounterPadding);
}

Label& ScrollListLayer::addCounterLabel(std::string_view text, double size, double right) {
    return ui::createLabel(
        {.txt = text, .size = size, .anchor = Anchor::right, .pos = {right, kBarMiddle}, .parent = SortLayer.get()});
}

TaskScrollListLayer::TaskScrollListLayer(std::string delegateName, std::string_view bgPicture,
                                         std::string_view selectPicture)
    : SortBarListLayer(std::move(delegateName), fiveRows(), kTaskListPos, bgPicture, selectPicture) {}

void TaskScrollListLayer::fun_initSort(WidgetListener fragmentFn) {
    addSortBar();
    addBarButton(1, kFilterPicture, {}, 1, {});
    if (fragmentFn) {
        addBarButton(2, "common/scroll/fragment_n.png", "common/scroll/fragment_s.png", kFragmentButton,
                     std::move(fragmentFn));
    }
}

TrainScrollListLayer::TrainScrollListLayer(std::string delegateName, std::string_view bgPicture,
                                           std::string_view selectPicture)
    : SortBarListLayer(std::move(delegateName), sevenRows(9), kListPos, bgPicture, selectPicture) {}

// With an empty `sortFn` the shade and the bar still appear, but without buttons, and `showNew`
// then has no effect.
void TrainScrollListLayer::fun_initSort(const WidgetListener& sortFn, bool showNew) {
    addShade();
    addSortBar();
    if (!sortFn)
        return;
    // Both buttons get their own copy of the listener, which is why it is not moved here. The
    // tags, 5 for this one and 4 for the fragments, tell it which was pressed.
    addBarButton(1, kFilterPicture, {}, kSortButton, sortFn);
    Button& fragments =
        addBarButton(2, "common/scroll/fragment2_n.png", "common/scroll/fragment2_s.png", kFragmentButton, sortFn);
    if (showNew)
        addNewBadge(fragments);
}

} // namespace qm
