/*
 * Builds the title plate of a task screen, whose badge, colour and first text depend on the type
 * of task. The label is kept so that updateTitle can replace the text later; badge and colour stay
 * as the constructor chose them.
 */
#include "game/views/layers/task/TaskTitleLayer.h"

#include "frame/ui/Factories.h"

namespace qm {
namespace {

constexpr Vec2 kPlace{128, 540};
constexpr Size kSize{216, 52};
constexpr Vec2 kBadge{-78, 0};
constexpr Vec2 kTitle{18, 0};
constexpr double kTitleWidth = 136;
constexpr Color kSubLineColor{255, 150, 130};

std::string_view titleKey(TASKTYPE type) {
    if (type == TASKTYPE::SUBTASK)
        return "lchar_zhi_xian_ren_wu";
    // Every type other than the sub and activity lines gets the main line's title.
    return type == TASKTYPE::ACTIVITYTASK ? "lchar_huo_dong_ren_wu" : "lchar_zhu_xian_ren_wu";
}

} // namespace

TaskTitleLayer::TaskTitleLayer(TASKTYPE type) {
    // Activity tasks share the elite badge with the sub line, but not its colour: they keep FONT7,
    // as the main line does.
    const bool isElite = type == TASKTYPE::SUBTASK || type == TASKTYPE::ACTIVITYTASK;
    setPosition(kPlace);
    ui::createNineSlice({.pic = "task_ui/res/charpter_bg.png", .size = kSize, .parent = this});
    addAt<Sprite>(kBadge, isElite ? "task_ui/res/elite.png" : "task_ui/res/general.png");
    lbl_title = ui::createText({.language = titleKey(type),
                                .fontName = FONT::TE_HEI,
                                .color = type == TASKTYPE::SUBTASK ? kSubLineColor : COLOR::FONT7,
                                .stroke = 2,
                                .maxWidth = kTitleWidth,
                                .pos = kTitle,
                                .parent = this});
}

void TaskTitleLayer::updateTitle(std::string_view text) {
    lbl_title->setText(std::string(text));
}

} // namespace qm
