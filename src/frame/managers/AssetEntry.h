#pragma once

#include <string>

namespace qm {

/// Names a skeleton or a sheet: its folder, ending in "/", and its file name without the extension.
struct AssetEntry {
    std::string path;
    std::string filename;

    std::string key() const { return path + filename; }
    bool operator==(const AssetEntry& other) const { return key() == other.key(); }
};

/// How long a loaded skeleton or sheet stays.
enum class Keep {
    Permanent = 1,
    /// Until a screen's exit step removes the temporary files.
    Temporary = 2,
    /// Skeletons only: for as long as the hero is in the player's line-up.
    BattleTeam = 3,
};

} // namespace qm
