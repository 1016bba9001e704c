#pragma once

#include "frame/managers/ArmatureManager.h"
#include "game/data/battle/BattleFiles.h"
#include "platform/engine/Node.h"

#include <functional>
#include <vector>

namespace qm {

/// Loads all that a battle draws, in five stages, so that no file is read while fighters move. A file that is missing
/// counts as loaded. It shows nothing itself, and ends with the screen that it hangs in.
class CombatPreload : public Node {
public:
    struct Plan {
        CombatLineup self;
        std::vector<CombatLineup> waves;
        const CombatSceneRow* scene = nullptr;
        /// How long the own side's skeletons stay loaded. The rivals' are temporary.
        Keep selfKeep = Keep::Temporary;
    };
    using Report = std::function<void(const std::string& text, int percent)>;

    CombatPreload(Plan plan, Report report, std::function<void()> done)
        : plan_(std::move(plan)), report_(std::move(report)), done_(std::move(done)) {}

    void start() { startStage(); }
    /// One file has come. The pictures are loaded by `ui::ImageSync`, whose events the caller passes on.
    void fileLoaded();

private:
    enum Stage { CardImages, EffectImages, SceneEffectImages, ScenePictures, Skeletons, Finish };

    struct SkeletonFile {
        AssetEntry entry;
        Keep keep;
    };

    void startStage();
    void nextStage();
    void report() const;
    FileNames picturesOfStage() const;
    FileNames ofAllSides(FileNames (*filesOf)(const CombatLineup&)) const;
    void listSkeletons();
    void loadNextSkeleton();
    void loadSheets() const;

    Plan plan_;
    Report report_;
    std::function<void()> done_;
    Stage stage_ = CardImages;
    std::size_t count_ = 0;
    std::size_t index_ = 0;
    std::vector<SkeletonFile> skeletons_;
};

} // namespace qm
