/*
 * Runs a wheel list whose middle row is the selected one. Blank rows pad both ends, so the scroll
 * offset divided by `kStep` gives the index in `item_nodes`, counted from the top. Scrolling goes
 * through `onScroll` to `follow`, which picks the nearest row, restyles the rows and reports the
 * change; when the movement ends, `settle` snaps the list to that row. Filling the wheel sets
 * `selected_` directly and therefore reports nothing.
 */
#include "game/views/layers/task/TaskControlLayer.h"

#include "frame/base/BaseLayer.h"
#include "frame/managers/LayerCacheManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "platform/engine/widgets/ListView.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace qm {
namespace {

constexpr double kLowering = 30;
constexpr Size kListSize{513, 317};
constexpr double kListBottom = 162;
constexpr double kSlide = 413;
constexpr double kOverlap = 10;
// Rows overlap by `kOverlap`, so neighbours lie this far apart rather than a full row height.
constexpr double kStep = WheelEntry::kHeight - kOverlap;
// Blank rows at each end, which let the first and the last entry reach the middle of the list.
constexpr std::size_t kSpacers = 2;
constexpr Vec2 kHub{960, 320};
/// The arrows' pictures hold them above and below the dial's middle; a hidden one stands out of sight above.
constexpr Vec2 kArrow{-62, 0};
constexpr Vec2 kHiddenArrow{0, 960};
constexpr Vec2 kSelectionFrame{-100, 0};
/// Degrees for each point that the list is pulled beyond an end.
constexpr double kTilt = 30 / (kListSize.height / 3);

struct Switch {
    std::string_view stem;
    /// The chapter screen of the wheel's own line, which the switch discards, and the screen that it opens.
    std::string_view discards;
    std::string_view opens;
};

Switch getInfoByType(TASKTYPE type) {
    constexpr std::array<Switch, 5> kSwitches{{{"zhi", "TaskMainChapter", "TaskSubChapter"},
                                               {"zhu", "TaskSubChapter", "TaskMainChapter"},
                                               {"event", "", ""},
                                               {"mu", "", "TaskAchievementChapter"},
                                               {"cheng", "", "TaskGoalChapter"}}};
    // The types count from 1 and the table from 0; `at` throws for a type outside the table.
    return kSwitches.at(static_cast<std::size_t>(type) - 1);
}

} // namespace

TaskControlLayer::TaskControlLayer(TASKTYPE type, Options options) : task_type(type), homeX_(options.homeX) {
    setPosition(0, -kLowering);
    addAt<Sprite>(kHub, "task_ui/res/bar_bg.png").setAnchor(Anchor::right);
    list_ = addAt<ListView>({homeX_, kListBottom}, kListSize);
    list_->setItemMargin(-kOverlap);
    list_->setItemAlign(Align::Left);
    list_->setBounce(true);
    list_->onScroll = [this](ScrollEvent event) { onScroll(event); };
    addDial();
    if (options.withSwitch)
        addSwitch();
    // Comes last because it works on the list and the dial's arrows. The empty wheel still gets
    // its blank rows, and both arrows are hidden.
    initNetData({});
}

void TaskControlLayer::addDial() {
    dial_ = addAt<Sprite>(kHub, "task_ui/res/barbtn_bg.png");
    const Vec2 middle = dial_->size().center();
    const auto addArrow = [&](std::string_view picture) -> Sprite& {
        Sprite& arrow = dial_->addAt<Sprite>(middle + kArrow, picture);
        arrow.run(act::forever(act::sequence({act::fadeTo(0.5, 40), act::fadeIn(0.5)})));
        return arrow;
    };
    upArrow_ = addArrow("task_ui/res/moveup_n.png");
    downArrow_ = addArrow("task_ui/res/movedown_n.png");
    dial_->addAt<Sprite>(middle + kSelectionFrame, "task_ui/res/questselected.png");
}

void TaskControlLayer::addSwitch() {
    const Switch info = getInfoByType(task_type);
    switch_ = ui::createButton({.norPic = fmt::format("task_ui/res/{}_n.png", info.stem),
                                .selPic = fmt::format("task_ui/res/{}_s.png", info.stem),
                                .disPic = "task_ui/res/zhi_d.png",
                                .anchor = Anchor::right,
                                .pos = kHub,
                                .parent = this},
                               onRelease([this] { switchLine(); }));
    // A type that opens no screen keeps its button as a mere picture.
    switch_->setTouchEnabled(!info.opens.empty());
    switchGlow_ = display::startAnimationNoScale(*this, {.folder = "movie/task/",
                                                         .prefix = "elit_effect",
                                                         .count = 4,
                                                         .shown = 4,
                                                         .delay = 0.2,
                                                         .loop = true,
                                                         .pos = switch_->boundingBox().center()});
    updateControlUI();
}

void TaskControlLayer::updateControlUI() {
    // The other wheels' switches do not depend on the sub line, and a wheel built without a switch
    // has nothing to update.
    if (task_type != TASKTYPE::MAINTASK || !switch_)
        return;
    const bool hasSubLine = !taskMainInfo().TaskSubInfos.empty();
    switch_->setEnabled(hasSubLine);
    if (switchGlow_)
        switchGlow_->setVisible(hasSubLine);
}

void TaskControlLayer::switchLine() const {
    const Switch info = getInfoByType(task_type);
    // When the chapter screen is current, the switch itself removes it.
    if (BaseLayer* chapters = LayerCacheManager::fun_Instance().fun_poll(info.discards);
        chapters && !chapters->isCurrent())
        chapters->removeFromParent();
    rootContainer().fun_Show(info.opens);
}

bool TaskControlLayer::needSort() const {
    return task_type != TASKTYPE::GOALTASK && task_type != TASKTYPE::ACHIEVEMENTTASK;
}

void TaskControlLayer::initNetData(Entries entries) {
    if (needSort())
        std::ranges::stable_sort(entries, std::greater(), &WheelEntry::id);
    list_->removeAllItems();
    item_nodes.clear();
    // All blanks go in first, and `enlist` then inserts behind the upper two. Three entries land
    // at positions 2, 3 and 4 of seven, leaving two blanks below them.
    for (std::size_t spacer = 0; spacer < 2 * kSpacers; ++spacer)
        list_->pushItem(Size(0, WheelEntry::kHeight));
    for (std::unique_ptr<WheelEntry>& entry : entries)
        enlist(item_nodes.size(), std::move(entry));
    selected_ = 0;
    rejustPosition();
    settle();
}

void TaskControlLayer::addAtTop(std::unique_ptr<WheelEntry> entry) {
    enlist(0, std::move(entry));
    selected_ = 0;
    rejustPosition();
    settle();
}

void TaskControlLayer::enlist(std::size_t position, std::unique_ptr<WheelEntry> entry) {
    // The handle must be taken first, as the next line moves the entry away. `position` counts
    // entries, while the list's own index also counts the upper blanks.
    item_nodes.emplace(item_nodes.begin() + static_cast<std::ptrdiff_t>(position), *entry);
    list_->placeItem(kSpacers + position, list_->content().addChild(std::move(entry)));
}

WheelEntry* TaskControlLayer::find(int id) const {
    const auto found = std::ranges::find(item_nodes, id, [](const Handle<WheelEntry>& entry) { return entry->id(); });
    return found == item_nodes.end() ? nullptr : found->get();
}

void TaskControlLayer::rejustPosition() {
    for (int row = 0; row < count(); ++row) {
        WheelEntry& entry = *item_nodes[row];
        // Rows nearer to the selected one are drawn above those further away, which decides who
        // covers whom where they overlap.
        entry.setZOrder(-std::abs(row - selected_));
        if (row == selected_)
            entry.convertToSelect();
        else
            entry.convertToDefult(std::abs(row - selected_));
    }
    list_->refreshView();
    showArrows();
}

/// An arrow points the way that the finger can move the list.
void TaskControlLayer::showArrows() {
    const Vec2 shown = dial_->size().center() + kArrow;
    // The list can move up as long as there are rows below the selected one, and down as long as
    // there are rows above it.
    upArrow_->setPosition(selected_ < count() - 1 ? shown : shown + kHiddenArrow);
    downArrow_->setPosition(selected_ > 0 ? shown : shown + kHiddenArrow);
}

void TaskControlLayer::scrollToIndex(int k) {
    // An empty wheel would give `std::clamp` an upper bound below its lower one, which is
    // undefined.
    if (item_nodes.empty())
        return;
    // Turns a number from the bottom into an offset from the top. With five rows, 5 gives offset
    // 0, 1 gives four steps, and 9 is clamped to 5. A change of selection is reported here, unlike
    // in `initNetData`.
    follow(kStep * (count() - std::clamp(k, 1, count())));
    settle();
}

void TaskControlLayer::onScroll(ScrollEvent event) {
    if (item_nodes.empty())
        return;
    const double offset = list_->offsetFromTop();
    // Splits the offset: the part within the rows selects one, and the part beyond an end only
    // tilts the dial. A pull 20 points past the last row tilts it by about 5.7 degrees.
    const double within = std::clamp(offset, 0.0, kStep * (count() - 1));
    dial_->setRotation((offset - within) * kTilt);
    if (event == ScrollEvent::Scrolling)
        follow(within);
    else if (event == ScrollEvent::Ended)
        settle();
}

void TaskControlLayer::follow(double offset) {
    // Rounds to the nearest row: 1.4 steps select row 1, and 1.5 steps select row 2. The callers
    // clamp the offset, so the index is valid.
    const int nearest = static_cast<int>(std::floor(offset / kStep + 0.5));
    const bool changes = std::exchange(selected_, nearest) != nearest;
    if (changes)
        rejustPosition();
    // Full size in the middle and 0.7 at the point halfway to the next row; a quarter step off
    // gives 0.85.
    shrinkSelection(1 - std::abs(offset - kStep * selected_) / (kStep / 2) * 0.3);
    // Reported after the rows are restyled, so a listener finds the new selection in place. With
    // five rows the top one is number 5 on a sorted wheel, matching `scrollToIndex`, and number 1
    // on the others.
    if (changes && itemChangeInvoke)
        itemChangeInvoke(needSort() ? count() - selected_ : selected_ + 1);
}

void TaskControlLayer::settle() {
    // Lines the content's top up with the list's top, then raises it one step for each row above
    // the selected one.
    list_->setContentPosition({0, kListSize.height - list_->content().size().height + kStep * selected_});
    dial_->setRotation(0);
    shrinkSelection(1);
}

void TaskControlLayer::shrinkSelection(double factor) {
    for (int row = 0; row < count(); ++row) {
        item_nodes[row]->setScale(row == selected_ ? factor : 1);
        // Rows two places away keep their size but are moved by the same factor.
        if (std::abs(row - selected_) == 2)
            item_nodes[row]->move(factor);
    }
}

void TaskControlLayer::actionIn() {
    slide(homeX_ + kSlide, homeX_);
}

void TaskControlLayer::actionOut() {
    slide(homeX_, homeX_ + kSlide);
}

void TaskControlLayer::slide(double fromX, double toX) {
    // Stops a slide that is still running, which would otherwise pull against the new one. The
    // list then jumps to the starting point, wherever it was.
    list_->stopAllActions();
    list_->setPositionX(fromX);
    list_->run(act::moveTo(0.3, {toX, kListBottom}));
}

} // namespace qm
