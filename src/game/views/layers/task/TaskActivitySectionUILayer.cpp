/*
 * Supplies the rows for the sections of an activity chapter, and opens the line-up book for one of
 * them. SectionScreen asks makeEntry for each row; a tap on the selected row goes through chosen()
 * to TaskLogic.
 */
#include "game/views/layers/task/TaskActivitySectionUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/SectionWheelEntry.h"
#include "game/views/layers/task/SelectHelperUILayer.h"
#include "game/views/layers/task/TaskActivityChapterUILayer.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

constexpr Vec2 kEnergy{40, 40};
constexpr Vec2 kSectionLevel{160, 40};

class TaskActivitySectionItemNode : public SectionWheelEntry {
public:
    explicit TaskActivitySectionItemNode(SectionEntry entry)
        : SectionWheelEntry(std::move(entry), {.stem = TaskActivityChapterUILayer::kPlate}) {
        addDetail(zq::text("lchar_ti_li_mao") + std::to_string(section()->sectionData->needEnergy), 18, kEnergy);
        // The level belongs to the chapter, so all rows of one chapter show the same.
        addDetail(TaskActivityChapterUILayer::levelText(*section()->chapterData), 18, kSectionLevel);
    }

private:
    void chosen() override {
        playEffect(Effect::CommitRoulette);
        logic<TaskLogic>().fun_ActivitySectionItemClick(section());
    }
};

} // namespace

void TaskActivitySectionUILayer::activitySectioinItemClick(const SectionEntry& entry) {
    // Passing this screen's own id makes both the book and the battle lead back to these sections.
    SelectHelperUILayer::open(entry, fun_GetId());
}

std::unique_ptr<WheelEntry> TaskActivitySectionUILayer::makeEntry(SectionEntry section) const {
    return std::make_unique<TaskActivitySectionItemNode>(std::move(section));
}

} // namespace qm
