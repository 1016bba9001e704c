/*
 * Loads a battle's files stage by stage and reports the progress as text and per cent. startStage
 * sets the stage's file count, reports it and requests the files; fileLoaded counts each arrival,
 * and the last one schedules nextStage. Pictures are requested all together, whereas skeletons go
 * one at a time, each arrival asking for the next. A stage without files is passed over at once,
 * and Finish loads the sprite sheets before done_ is called.
 */
#include "game/views/layers/combat/public/CombatPreload.h"

#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "platform/native/ui/ImageSync.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Format.h"
#include "util/Numbers.h"

#include <array>

namespace qm {
namespace {

/// What a stage says, and the stretch of the progress bar that it covers.
struct StageLook {
    std::string_view textKey;
    int start;
    int span;
};

// Indexed by Stage, so the order must match that enum. Each stretch begins where the one before
// ends, up to 72 + 26 = 98; Finish then jumps to 100.
constexpr std::array<StageLook, 6> kStages{{{"loading.info.armature", 16, 24},
                                            {"loading.info.effect", 40, 24},
                                            {"loading.info.scene_effect", 64, 4},
                                            {"loading.info.scene", 68, 4},
                                            {"loading.info.init", 72, 26},
                                            {"loading.info.finish", 100, 0}}};
constexpr double kStageGap = 0.1;

ArmatureManager::Entries skeletonsOf(const CombatLineup& lineup) {
    ArmatureManager::Entries entries;
    for (std::string& name : prevLoadArmatureData(lineup))
        entries.push_back({kFigureFolder, std::move(name)});
    return entries;
}

} // namespace

void CombatPreload::startStage() {
    const FileNames pictures = picturesOfStage();
    if (stage_ == Skeletons)
        listSkeletons();
    count_ = stage_ == Skeletons ? skeletons_.size() : pictures.size();
    index_ = 0;
    report();
    for (const std::string& path : pictures)
        ui::ImageSync::fun_Instance().add(path);

    // Finish has a count of 0 as well, so it is tested first; otherwise nextStage would step past
    // the end of kStages.
    if (stage_ == Finish) {
        loadSheets();
        scheduler::performWithDelayGlobal(*this, done_, kStageGap);
    } else if (count_ == 0) {
        nextStage();
    } else if (stage_ == Skeletons) {
        loadNextSkeleton();
    }
}

void CombatPreload::nextStage() {
    stage_ = static_cast<Stage>(stage_ + 1);
    startStage();
}

void CombatPreload::fileLoaded() {
    // A complete stage waits kStageGap for nextStage. An arrival in that gap is ignored, or index_
    // would run past count_.
    if (index_ == count_)
        return;
    ++index_;
    report();
    if (index_ == count_)
        scheduler::performWithDelayGlobal(
            *this, [this] { nextStage(); }, kStageGap);
    else if (stage_ == Skeletons)
        loadNextSkeleton();
}

void CombatPreload::report() const {
    const StageLook& look = kStages[stage_];
    const std::string& text = zq::text(look.textKey);
    // With 6 of 12 files in EffectImages the share is 0.5, and the bar stands at 40 + 0.5 * 24 =
    // 52. An empty stage counts as 0, which avoids dividing by zero.
    const double share = count_ == 0 ? 0 : static_cast<double>(index_) / static_cast<double>(count_);
    // Picture stages show their count from 0 on, Skeletons only after its first arrival, and
    // Finish, where index_ stays 0, not at all.
    const bool counts = stage_ < Skeletons || index_ > 0;
    report_(counts ? formatText("%s(%d/%d)", text, index_, count_) : text, toint(look.start + share * look.span));
}

FileNames CombatPreload::ofAllSides(FileNames (*filesOf)(const CombatLineup&)) const {
    FileNames files = filesOf(plan_.self);
    for (const CombatLineup& wave : plan_.waves) {
        const FileNames more = filesOf(wave);
        files.insert(files.end(), more.begin(), more.end());
    }
    return files;
}

FileNames CombatPreload::picturesOfStage() const {
    switch (stage_) {
    case CardImages:
        return ofAllSides(prevLoadCardArmature);
    case EffectImages:
        return ofAllSides(prevLoadCardEffect);
    case SceneEffectImages:
        return prevLoadSceneEffect(plan_.scene);
    case ScenePictures:
        return prevLoadSceneBg(plan_.scene);
    default:
        return {};
    }
}

void CombatPreload::listSkeletons() {
    ArmatureManager::Entries own = skeletonsOf(plan_.self);
    // For Keep::BattleTeam the list that the manager returns replaces the full one, so only what
    // it names is loaded and counted for the own side.
    if (plan_.selfKeep == Keep::BattleTeam)
        own = ArmatureManager::fun_Instance().fun_AsyncParseCombatSelfArmatureFiles(own);
    for (AssetEntry& entry : own)
        skeletons_.push_back({std::move(entry), plan_.selfKeep});
    for (const CombatLineup& wave : plan_.waves) {
        for (AssetEntry& entry : skeletonsOf(wave))
            skeletons_.push_back({std::move(entry), Keep::Temporary});
    }
}

void CombatPreload::loadNextSkeleton() {
    const auto& [entry, keep] = skeletons_[index_];
    // When the call gives false the file is counted here, because the chain of skeletons goes on
    // only through fileLoaded.
    if (!ArmatureManager::fun_Instance().fun_AsyncParseArmatureFile(entry, keep, *this, [this] { fileLoaded(); }))
        fileLoaded();
}

void CombatPreload::loadSheets() const {
    std::vector<AssetEntry> sheets{{kOtherEffectFolder, "skill_effect"}, {kOtherEffectFolder, "combat_energy_bg"}};
    for (std::string& name : ofAllSides(effectNames))
        sheets.push_back({kSkillEffectFolder, std::move(name)});
    SpriteFramesManager::fun_Instance().fun_AsyncParseFramesFiles(sheets, Keep::Temporary);
}

} // namespace qm
