#pragma once

#include "frame/managers/AssetEntry.h"
#include "platform/core/Geometry.h"
#include "platform/core/Run.h"

#include <set>
#include <string>
#include <vector>

namespace qm {

class Node;
class Sprite;
struct SpriteFrame;

/// Loads sprite sheets into the engine, and remembers which of them are temporary.
class SpriteFramesManager : public Singleton<SpriteFramesManager> {
public:
    /// Unloads the temporary sheets, as `fun_RemoveTempSpriteFramesFiles`, and empties the lists. The permanent ones
    /// stay loaded.
    void init();

    /// Loads at once. False when the sheet is in that list already.
    bool fun_AsyncParseSpriteFramesFile(const AssetEntry& sheet, Keep keep);
    void fun_AsyncParseFramesFiles(const std::vector<AssetEntry>& sheets, Keep keep);
    bool fun_VerifySpriteFramesFile(const AssetEntry& sheet, Keep keep) const;
    /// Unloads the temporary sheets that are not also permanent. Animations that are playing go on.
    void fun_RemoveTempSpriteFramesFiles();

private:
    std::set<std::string> AllSpriteFramesCache;
    std::set<std::string> TempSpriteFramesCache;
};

/// Frame animations. A run with a missing frame is reported, and builds nothing.
namespace display {

/// The frames "<prefix>_01.png" and so on, played in turn.
struct FrameRun {
    /// When given, the sheet of the prefix's name is first loaded from this folder, as a temporary one.
    std::string folder;
    std::string prefix;
    int first = 1;
    int count = 1;
    /// The place in the run of the frame shown until the playing starts; 0 for the last.
    int shown = 0;
    /// Seconds a frame.
    double delay = 0.1;
    bool loop = false;
    /// Where a new sprite goes.
    Vec2 pos;

    double duration() const { return count * delay; }
};

/// Sheets are drawn small, and shown at this scale.
inline constexpr double kSheetScale = 1.67;

/// Empty when one is missing.
std::vector<SpriteFrame> framesOf(const FrameRun& run);
/// Adds a sprite that plays the run at `kSheetScale`. One that played once stays until it is removed.
Sprite* startAnimation(Node& parent, const FrameRun& run);
Sprite* startAnimationNoScale(Node& parent, const FrameRun& run);
void playAnimation(Sprite& sprite, const FrameRun& run);

} // namespace display
} // namespace qm
