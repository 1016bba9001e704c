/*
 * Steps the player through the tutorial, with `indexId` as the current step. Screens offer
 * candidate steps to `show_newer`, which shows the current one if it is among them.
 * `show_newerEnd` saves progress where the row asks for it and moves on to the row's next step.
 * For steps that wait for the server, `net_callback` does both in turn.
 */
#include "frame/managers/NewerManager.h"

#include "frame/managers/NativeDbManager.h"
#include "util/Numbers.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

constexpr int kFirstHero = 10101;
constexpr int kSecondHero = 10106;

} // namespace

TutorialHeroes tutorialHeroes() {
    return tutorial().playsAWoman() ? TutorialHeroes{kSecondHero, kFirstHero} : TutorialHeroes{kFirstHero, kSecondHero};
}

void NewerManager::fun_init() {
    indexId = progress_.saved ? progress_.saved() : TutorialStep::None;
    // `None` here means that the tutorial is over. Reached later through `nextId`, it is taken by
    // `show_newer` as a gap between groups.
    finished = indexId == TutorialStep::None;
    currentNewerData = nullptr;
}

void NewerManager::fun_initUi(TutorialOverlay& overlay) {
    overlay_ = overlay;
}

void NewerManager::show_newer(const Steps& candidates) {
    if (finished || !overlay_)
        return;
    // The opening talk goes before any step, and until `over_OpenTalk` is set each call ends here.
    if (!over_OpenTalk && indexId == TutorialStep::Opening) {
        overlay_->showOpenTalk();
        return;
    }
    overlay_->setVisible(true);
    const bool betweenGroups = indexId == TutorialStep::None || progress_.pending(indexId);
    if (betweenGroups && !enterGroup(candidates))
        return;

    if (const NewerRow* step = currentAmong(candidates)) {
        currentNewerData = step;
        overlay_->ref_Ui(*step);
    } else {
        close_newer();
    }
}

bool NewerManager::enterGroup(const Steps& candidates) {
    // The first pending candidate becomes the current step, so the caller's order decides.
    const auto pending =
        std::ranges::find_if(candidates, [this](TutorialStep step) { return progress_.pending(step); });
    if (pending != candidates.end())
        indexId = *pending;
    // With the current step at 30 and candidates 10 and 20, there is nothing to show. An empty
    // list ends here too.
    if (std::ranges::none_of(candidates, [this](TutorialStep step) { return step >= indexId; }))
        return false;
    if (progress_.conditionHolds(indexId))
        return true;
    // Unless `ConditionFailed` is itself the current step, no row is found, so this closes the
    // overlay and leaves `indexId` alone.
    show_newerEnd({TutorialStep::ConditionFailed});
    return false;
}

const NewerRow* NewerManager::currentAmong(const Steps& ids) const {
    // Null also when the step is a candidate but has no row in the table.
    return std::ranges::find(ids, indexId) != ids.end() ? staticData().NewerData.find(static_cast<int>(indexId))
                                                        : nullptr;
}

void NewerManager::show_newerEnd(const Steps& ids) {
    if (finished)
        return;
    const NewerRow* step = currentAmong(ids);
    if (!step) {
        close_newer();
        return;
    }
    // What is saved is the ended row's `saveNewerIndex`, which need not be the step that comes
    // next.
    if (step->usedNet != 0)
        update_netNewer(*step);
    indexId = TutorialStep{step->nextId};
}

void NewerManager::update_netNewer(const NewerRow& ended) {
    progress_.save(ended.saveNewerIndex);
}

void NewerManager::net_callback() {
    if (finished || !overlay_)
        return;
    const NewerRow* step = currentNewerData;
    // The flag is cleared whether or not the rest holds, so one request to go on serves a single
    // reply.
    if (std::exchange(overlay_->Gotonext, false) && step && step->usedNet == 1) {
        // If step 5 has `nextId` 6 and its `clickHandle` reads as 6, this moves `indexId` to 6 and
        // the next call shows it. The order can't be swapped, as 6 is not current before.
        show_newerEnd({TutorialStep{step->sysId}});
        show_newer({TutorialStep{toint(step->clickHandle)}});
    }
}

void NewerManager::close_newer() {
    if (overlay_)
        overlay_->fun_close();
}

void NewerManager::visible_newer(bool visible) {
    if (!finished && overlay_)
        overlay_->setVisible(visible);
}

void NewerManager::keepClearOf(const Node& panel) {
    if (!finished && overlay_)
        overlay_->keepClearOf(panel);
}

} // namespace qm
