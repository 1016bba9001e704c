#pragma once

#include "frame/managers/AssetEntry.h"
#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <functional>
#include <map>
#include <vector>

namespace qm {

/// Loads skeletons into the engine, and remembers for how long each is wanted. An entry is listed from the moment it is
/// asked for. One without files is reported as missing, and counts as loaded.
class ArmatureManager : public Singleton<ArmatureManager> {
public:
    using Entries = std::vector<AssetEntry>;

    /// Empties the lists. What is loaded stays in the engine.
    void init() { listed_.clear(); }

    /// Loads in the background. `done` runs once all are loaded: inside this call, when all were listed already.
    void fun_AsyncParseArmatureFiles(const Entries& entries, Keep keep, const Owner& owner, std::function<void()> done);
    /// Loads in the background, and calls `done` in a later frame. False when the entry is listed already, and then
    /// `done` never runs.
    bool fun_AsyncParseArmatureFile(const AssetEntry& entry, Keep keep, const Owner& owner, std::function<void()> done);
    /// Loads at once.
    void fun_DirectorParseArmatureFile(const AssetEntry& entry, Keep keep);

    /// Takes a new line-up: drops those who left it from the battle-team list, and gives those who are still to be
    /// loaded as `Keep::BattleTeam`.
    Entries fun_AsyncParseCombatSelfArmatureFiles(const Entries& lineup);
    /// Those of `entries` that are not among `others`.
    static Entries fun_GetDiffenceFiles(Entries entries, const Entries& others);
    bool fun_VerifyArmatureFile(const AssetEntry& entry, Keep keep) const;
    /// Unloads the temporary skeletons that no other list names.
    void fun_RemoveTempArmatureFiles();

private:
    bool list(const AssetEntry& entry, Keep keep);

    std::map<Keep, Entries> listed_;
};

} // namespace qm
