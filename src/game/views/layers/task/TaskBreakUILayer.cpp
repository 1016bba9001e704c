/*
 * Shows a fork on a scrolling map, with a numbered arrow at the place of each branch. initLayer
 * must be called to fill it: it marks the fork, adds the arrows and scrolls the fork into view.
 * Tapping an arrow notes its number in select_direction and opens the line-up book for the fork's
 * section.
 */
#include "game/views/layers/task/TaskBreakUILayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/SelectHelperUILayer.h"
#include "platform/engine/widgets/ScrollView.h"

#include <cmath>
#include <numbers>

namespace qm {
namespace {

constexpr Size kView{960, 457};
constexpr Size kMap{1504, 810};
constexpr Vec2 kViewCorner{0, 118};
/// The legend covers the right of the view, so the fork is shown this far left of its middle.
constexpr double kLeftOfMiddle = 225;
constexpr Vec2 kLegend{776, 346};

/// The origin for a section that has no road.
Vec2 placeOf(const SectionRow& section) {
    const std::vector<Vec2>& road = StaticData::loadSection(section);
    return road.empty() ? Vec2{} : road.front();
}

} // namespace

TaskBreakUILayer::TaskBreakUILayer() : BaseTitleBodyLayer(kScreen) {
    // TaskLogic keeps the return screen between visits: fun_exit stores it there, and a newly
    // built screen picks it up here.
    returnTo(logic<TaskLogic>().forkReturnType);
    ui::addBackdrop(*this, "task_ui/res/goal_bg.jpg");
    addMap();
    addLegend();
}

void TaskBreakUILayer::fun_exit(int) {
    logic<TaskLogic>().forkReturnType = returnType;
    fun_onExitActionWith();
}

void TaskBreakUILayer::addMap() {
    map_ = addAt<ScrollView>(kViewCorner, kView, Direction::Both);
    map_->setContentSize(kMap);
    // Two pictures side by side make up the map, the second starting at half its width, 752.
    ui::createSprites(map_->content(), "task_ui/res/", {{"map01.jpg", {}}, {"map02.jpg", {kMap.width / 2, 0}}});
    // A node of its own for the marks, so that initLayer can clear them without touching the map
    // pictures.
    marks_ = map_->content().add();
    addAt<Sprite>(kViewCorner + kView.center(), "task_ui/res/cloud_bg.png").setSize(kView);
}

void TaskBreakUILayer::addLegend() {
    addAt<Sprite>(kLegend, "task_ui/res/roadconmment_bg.png");
    ui::createLabel({.language = "lchar_tu_wei_shuo_ming",
                     .color = {67, 34, 17},
                     .dimensions = {315, 290},
                     .pos = kLegend,
                     .parent = this});
}

void TaskBreakUILayer::initLayer(SectionEntry fork, const std::vector<const SectionRow*>& branches) {
    section_entity = std::move(fork);
    const Vec2 place = placeOf(*section_entity->sectionData);
    marks_->removeAllChildren();
    ui::createSprite({.pic = "task_ui/res/mappoint.png", .pos = place, .scale = 1.5, .parent = marks_.get()})
        .setColor(COLOR::YELLOW);
    int number = 0;
    for (const SectionRow* branch : branches)
        addArrow(++number, place, placeOf(*branch));
    bringIntoView(place);
}

void TaskBreakUILayer::addArrow(int number, Vec2 fork, Vec2 branch) {
    // The number is captured by value, as the handler runs long after addArrow has returned. The
    // book gets this screen's returnType, not its id, so the battle does not lead back to the
    // fork.
    const auto choose = [this, number] {
        select_direction = number;
        SelectHelperUILayer::open(section_entity, returnType);
    };
    const Vec2 away = branch - fork;
    ui::createButton({.norPic = "task_ui/res/roadarrow_n.png", .tag = number, .pos = branch, .parent = marks_.get()},
                     onRelease(choose))
        .setRotation(-std::atan2(away.y, away.x) * 180 / std::numbers::pi);
}

void TaskBreakUILayer::bringIntoView(Vec2 point) {
    // A fork at (600, 300) gives the corner (345, 71.5), which puts it at x 255 in the view, 225
    // left of the middle.
    const Vec2 corner = point - kView.center() + Vec2(kLeftOfMiddle, 0);
    // The content moves against the corner, hence the minus. The clamp, 0 to 544 across and 0 to
    // 353 in height, keeps the view within the map when the fork is near an edge.
    map_->setContentPosition(
        {-std::clamp(corner.x, 0.0, kMap.width - kView.width), -std::clamp(corner.y, 0.0, kMap.height - kView.height)});
}

} // namespace qm
