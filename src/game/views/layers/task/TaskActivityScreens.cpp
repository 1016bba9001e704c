/*
 * Holds both wheels of the activity line: its chapters, asked for in fun_Inited, and the sections
 * of one chapter. Each screen makes its own kind of row, and the row's chosen() sends the tap to
 * TaskLogic, which is the link between the two. Both kinds share the plate and the level text.
 */
#include "game/views/layers/task/TaskActivityScreens.h"

#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/task/ChapterEntry.h"
#include "game/views/layers/task/SectionWheelEntry.h"
#include "game/views/layers/task/TaskControlLayer.h"
#include "managers/AudioManager.h"
#include "managers/LogicSystemManager.h"
#include "platform/native/zq/LanguageProperties.h"

namespace qm {
namespace {

constexpr char kPlate[] = "quest3";
constexpr Vec2 kChapterLevel{36, 40};
constexpr Vec2 kEnergy{40, 40};
constexpr Vec2 kSectionLevel{160, 40};

// The level is the chapter's difficult value: 12 there puts "12" after the label.
std::string levelText(const ChapterRow& chapter) {
    return zq::text("lchar_deng_ji_mao") + std::to_string(chapter.difficult);
}

class TaskActivityChapterItemNode : public ChapterEntry {
public:
    explicit TaskActivityChapterItemNode(const ChapterInfo& entry)
        : ChapterEntry(entry, {.stem = kPlate, .namePlace = {132, 80}, .nameSize = 26}) {
        addDetail(levelText(chapter()), 18, kChapterLevel);
        addEnterMark();
    }

private:
    void chosen() override { logic<TaskLogic>().fun_ActivityChapterItemClick(chapter()); }
};

class TaskActivitySectionItemNode : public SectionWheelEntry {
public:
    // The base takes over entry, so the body has to read section() instead. The cost is written
    // out as text here, where the main and sub rows call addEnergy() for an icon.
    explicit TaskActivitySectionItemNode(SectionEntry entry) : SectionWheelEntry(std::move(entry), {.stem = kPlate}) {
        addDetail(zq::text("lchar_ti_li_mao") + std::to_string(section()->sectionData->needEnergy), 18, kEnergy);
        addDetail(levelText(*section()->chapterData), 18, kSectionLevel);
    }

private:
    void chosen() override {
        playEffect(Effect::CommitRoulette);
        logic<TaskLogic>().fun_ActivitySectionItemClick(section());
    }
};

} // namespace

// Only sends the request; the wheel is filled after the reply, by way of fun_activityCallback.
void TaskActivityChapterUILayer::fun_Inited() {
    logic<TaskLogic>().fun_ActivitySend();
}

const std::vector<ChapterInfo>& TaskActivityChapterUILayer::chapters() const {
    return taskMainInfo().TaskActivityChapterInfos;
}

void TaskActivityChapterUILayer::fillWheel() {
    wheel().initNetData<TaskActivityChapterItemNode>(chapters());
}

// SectionScreen calls this for each section it puts on the wheel, both when a chapter is shown and
// when a section is added later.
std::unique_ptr<WheelEntry> TaskActivitySectionUILayer::makeEntry(SectionEntry section) const {
    return std::make_unique<TaskActivitySectionItemNode>(std::move(section));
}

} // namespace qm
