/*
 * Keeps a list of skeleton names for each `Keep` value and leaves the loading itself to
 * `SkeletonCache`. A request goes through `list` first, so a second one under the same `Keep`
 * starts no background load. A batch is a run of single loads that share one set of counters, and
 * the load that ends last calls `done`. The lists also decide what may be unloaded: a temporary
 * skeleton is released after a look at the two other lists.
 */
#include "frame/managers/ArmatureManager.h"

#include "platform/core/Files.h"
#include "platform/engine/animation/SkeletonCache.h"
#include "util/Log.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace qm {
namespace {

/// A skeleton is in one of two forms. With neither, the engine reports the first as missing.
std::string skeletonFile(const AssetEntry& entry) {
    const std::string xml = entry.key() + ".xml";
    const std::string json = entry.key() + ".ExportJson";
    const Files& files = Files::fun_Instance();
    // With both files present the xml wins. Loading and releasing both get the name here, so they
    // agree for as long as the same files exist.
    return !files.exists(xml) && files.exists(json) ? json : xml;
}

bool holds(const ArmatureManager::Entries& entries, const AssetEntry& entry) {
    return std::ranges::find(entries, entry) != entries.end();
}

} // namespace

bool ArmatureManager::list(const AssetEntry& entry, Keep keep) {
    // Only the list of this `Keep` is searched, so one skeleton can stand in several lists at
    // once.
    if (fun_VerifyArmatureFile(entry, keep))
        return false;
    listed_[keep].push_back(entry);
    return true;
}

void ArmatureManager::fun_AsyncParseArmatureFiles(const Entries& entries, Keep keep, const Owner& owner,
                                                  std::function<void()> done) {
    // This call counts as one more load, so that `done` can't run before every load has begun.
    cclog(this, "#tb_files = %d", entries.size());
    struct Loads {
        int started = 0;
        int ended = 0;
        int pending = 1;
    };
    // The callbacks run after this call has returned, so the counts live on the heap and every
    // copy of the lambdas shares them.
    const auto loads = std::make_shared<Loads>();
    const auto finishOne = [this, loads, done = std::move(done)] {
        if (--loads->pending != 0)
            return;
        cclog(this, "loaded finish");
        if (done)
            done();
    };
    const auto loaded = [this, loads, finishOne] {
        ++loads->ended;
        cclog(this, "percent = %s", static_cast<double>(loads->ended) / loads->started);
        finishOne();
    };
    // With three entries, one of them listed already, `pending` goes from 1 to 3. The closing
    // `finishOne` takes it to 2, and the two loads take it to 0 while logging 0.5 and 1. As loads
    // end in a later frame, `started` is final by the time it divides.
    for (const AssetEntry& entry : entries) {
        if (fun_AsyncParseArmatureFile(entry, keep, owner, loaded)) {
            ++loads->started;
            ++loads->pending;
        } else {
            cclog(this, "has loaded");
        }
    }
    // Gives back the count that this call held. For an empty list it takes `pending` from 1 to 0,
    // and `done` runs here.
    finishOne();
}

bool ArmatureManager::fun_AsyncParseArmatureFile(const AssetEntry& entry, Keep keep, const Owner& owner,
                                                 std::function<void()> done) {
    cclog(this, "str_path =%s", entry.key());
    if (!list(entry, keep))
        return false;
    // The result is ignored: a load that fails still counts as ended, or a batch would wait for it
    // for ever.
    SkeletonCache::fun_Instance().loadAsync(owner, skeletonFile(entry), [done = std::move(done)](bool) {
        if (done)
            done();
    });
    return true;
}

void ArmatureManager::fun_DirectorParseArmatureFile(const AssetEntry& entry, Keep keep) {
    // A listed one may still be on its way in the background, and the caller needs it now.
    list(entry, keep);
    SkeletonCache::fun_Instance().load(skeletonFile(entry));
}

ArmatureManager::Entries ArmatureManager::fun_AsyncParseCombatSelfArmatureFiles(const Entries& lineup) {
    Entries& team = listed_[Keep::BattleTeam];
    // With A and B listed and a line-up of B and C, A is dropped and C is returned. C is not
    // listed here; that happens when the caller loads it.
    std::erase_if(team, [&](const AssetEntry& entry) { return !holds(lineup, entry); });
    return fun_GetDiffenceFiles(lineup, team);
}

ArmatureManager::Entries ArmatureManager::fun_GetDiffenceFiles(Entries entries, const Entries& others) {
    std::erase_if(entries, [&](const AssetEntry& entry) { return holds(others, entry); });
    return entries;
}

bool ArmatureManager::fun_VerifyArmatureFile(const AssetEntry& entry, Keep keep) const {
    const auto found = listed_.find(keep);
    return found != listed_.end() && holds(found->second, entry);
}

void ArmatureManager::fun_RemoveTempArmatureFiles() {
    // The list is emptied before the loop, which runs over the old contents. A skeleton that
    // another list names loses just its temporary listing and stays loaded.
    for (const AssetEntry& entry : std::exchange(listed_[Keep::Temporary], {})) {
        if (!fun_VerifyArmatureFile(entry, Keep::BattleTeam) && !fun_VerifyArmatureFile(entry, Keep::Permanent))
            SkeletonCache::fun_Instance().release(skeletonFile(entry));
    }
}

} // namespace qm
