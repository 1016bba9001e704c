/*
 * Builds the wheel's row for a section and turns a tap on it into a call to TaskLogic. tapped()
 * passes on a tap if TaskLogic accepts it and the row is the selected one; what follows is up to
 * the chosen() of each line. The main and sub rows add the energy cost once the base has built the
 * rest.
 */
#include "game/views/layers/task/SectionWheelEntry.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/public/node/StarRow.h"
#include "rules/CampaignRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kOrder{40, 80};
constexpr Vec2 kEnergyIcon{50, 40};
constexpr Vec2 kEnergy{72, 40};
constexpr Vec2 kFirstStar{130, 40};
constexpr double kStarStep = 24;
constexpr double kIconHeight = 32;

} // namespace

// The base class is initialised first, so it can still read entry before section_entity takes it
// over. The body uses section(), because entry has been moved from by then.
SectionWheelEntry::SectionWheelEntry(SectionEntry entry, Look look)
    : WheelEntry(entry->mainId, entry->sectionData->name, look),
      section_entity(std::move(entry)),
      stars_(details().addAt(kFirstStar)) {
    addDetail(fmt::format("{}-{}", section()->chapterData->chapterNo, section()->sectionData->sectionNo), 18, kOrder);
    addEnterMark();
    updateStar();
}

void SectionWheelEntry::addEnergy() {
    auto& icon = details().addAt<Sprite>(kEnergyIcon, "top_ui/bread_icon.png");
    // Scales by height alone, which keeps the proportions: a picture 64 high gets 0.5.
    icon.setScale(kIconHeight / icon.size().height);
    addDetail(std::to_string(section()->sectionData->needEnergy), 18, kEnergy);
}

void SectionWheelEntry::updateStar() {
    // Without this, a second call would draw its stars over the old ones.
    stars_.removeAllChildren();
    addStars(stars_, std::min(section()->star, kMostStars), {}, kStarStep, 1);
}

void SectionWheelEntry::tapped() {
    if (logic<TaskLogic>().sectionItemClick && isSelect())
        chosen();
}

TaskMainSectionItemNode::TaskMainSectionItemNode(SectionEntry entry)
    : SectionWheelEntry(std::move(entry), {.stem = "quest1"}) {
    addEnergy();
}

void TaskMainSectionItemNode::chosen() {
    playEffect(Effect::CommitRoulette);
    // Either step ends both, so the tutorial's pointer does not outlast the tap that it asked for.
    if (tutorial().indexId == TutorialStep::FirstSection || tutorial().indexId == TutorialStep::NextSection)
        tutorial().show_newerEnd({TutorialStep::FirstSection, TutorialStep::NextSection});
    logic<TaskLogic>().fun_MainSectionItemClick(section());
}

TaskSubSectionItemNode::TaskSubSectionItemNode(SectionEntry entry)
    : SectionWheelEntry(std::move(entry), {.stem = "quest2"}) {
    addEnergy();
}

void TaskSubSectionItemNode::chosen() {
    logic<TaskLogic>().fun_SubSectionItemClick(section());
}

} // namespace qm
