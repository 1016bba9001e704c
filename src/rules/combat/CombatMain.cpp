/*
 * Runs a battle in ticks and logs it through `idGenerator_`. `initData` builds and places the
 * cards, then a start method opens the wave; after that either the timer, by way of `onTimer`, or
 * the loop in `startPVP` calls `perFight` until `testEnd` gives a result. The side lists hold
 * plain pointers into `cards_`: the living shrink as cards fall, while the starting line-ups keep
 * them. `fightIndex_` numbers the ticks across the waves and is also what the time budget is
 * measured against.
 */
#include "rules/combat/CombatMain.h"

#include "rules/combat/CombatCardHelp.h"
#include "rules/combat/CombatFindHelp.h"
#include "rules/combat/CombatISkill.h"
#include "rules/combat/CombatSpeed.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr double kTimerPeriod = 0.05;
/// Columns by which a side starts behind its formation points, and by which each later wave stands further off.
constexpr int kMarchIn = 8 * Multiple;
constexpr int kWaveSpacing = 11;
/// Columns within which an enemy must stand for a skill of the cycle, and for an ultimate on request.
constexpr int kSkillReach = 14;
constexpr int kUltimateReach = 10;
constexpr int kIdleTime = 4;
/// A card that has used this many ultimates is no longer picked.
constexpr int kMostUltimates = 100;

/// Ultimates go round a side: among the cards that used fewest, the strongest that is not cooling down.
CombatCard* getSkillCard(const CombatCards& side) {
    // Starting one below the limit shuts out a card with 100 uses, as `fewest` never rises above
    // 99. Cards that are cooling down count here too: with uses of 1, 1 and 2, the third card
    // waits even while the first two cool down.
    int fewest = kMostUltimates - 1;
    for (const CombatCard* card : side) {
        if (card->attackSequenceData.hasUltimate())
            fewest = std::min(fewest, card->useSkillCount);
    }
    CombatCard* pick = nullptr;
    for (CombatCard* card : side) {
        const bool ready =
            card->attackSequenceData.hasUltimate() && card->useSkillCount == fewest && card->bigSkillLeftTime == 0;
        if (ready && (!pick || card->cardShowCombat > pick->cardShowCombat))
            pick = card;
    }
    return pick;
}

void addBuff(CombatCard& caster, const CombatSkillParam& skill, const CombatCards& side) {
    for (const CombatSkillEffect& effect : skill.effects) {
        if (!effect.isForever())
            continue;
        for (CombatCard* target : friendlyTargets(caster, skill, side)) {
            if (target->rollsFor(effect)) {
                target->buffing.push_back(effect);
                target->log(CombatAddBuffAction{0, effect.id});
            }
        }
    }
}

/// Gives a side the permanent effects of its small skills.
void addInitializeBuff(const CombatCards& side) {
    for (CombatCard* card : side) {
        for (AttackMode mode : {AttackMode::Skill2, AttackMode::Skill3, AttackMode::Skill4}) {
            if (const CombatSkillParam* skill = card->attackSequenceData.getSkill(mode))
                addBuff(*card, *skill, side);
        }
    }
}

// Drops the cards whose `nextTime` returns true. `erase` returns the place after the gap and the
// decrement then reaches the card before it, so none is skipped or met twice. The objects stay in
// `cards_`, which keeps the pointers in the starting line-ups valid.
void endTick(CombatCards& side) {
    for (auto card = side.end(); card != side.begin();) {
        if ((*--card)->nextTime())
            card = side.erase(card);
    }
}

void moveOn(CombatCard& card, const CombatCards& friends, const CombatCards& enemies) {
    const GridPoint to = CombatFindHelp::moveCard(card, friends, enemies);
    if (to == card.pos)
        card.leftTime = kIdleTime;
    else
        card.walk(to, (to.x == card.pos.x ? ROW_TIME : COLUMN_TIME) * Multiple);
}

void attack(CombatCard& card, const CombatCards& friends, const CombatCards& enemies) {
    CombatCard* defender = CombatFindHelp::findDefenser(enemies, card);
    if (!defender) {
        moveOn(card, friends, enemies);
    } else if (CombatFindHelp::existsCard(card, *defender, friends, enemies)) {
        card.strike(*defender);
    } else {
        const int rows = card.pos.y > defender->pos.y ? -Multiple : Multiple;
        card.walk({card.pos.x, card.pos.y + rows}, ROW_TIME * Multiple);
    }
}

} // namespace

// `idGenerator_` reads the member because the parameter has been moved from by then. This needs
// `services_` to stay declared before it.
CombatMain::CombatMain(CombatServices services) : services_(std::move(services)), idGenerator_(services_.actionTag) {}

CombatMain::Fighters CombatMain::initData(const CombatLineup& self, const CombatLineup& rivals, int wave) {
    // Both line-ups are checked before anything is built, so a bad rival side cannot leave a new
    // own side behind.
    verifyLineup(self, services_.db);
    verifyLineup(rivals, services_.db);
    services_.timer.setTimeScale(COMBAT_SPEED);
    Fighters fighters;
    if (!self.empty()) {
        mIntilSelfCard_ = mSelfCard_ = buildSide(self, true, wave);
        fighters.self = CombatCardHelp::convertCardToCommon(mSelfCard_, services_.db);
    }
    if (!rivals.empty()) {
        mIntilRivalCard_ = mRivalCard_ = buildSide(rivals, false, wave);
        fighters.rival = CombatCardHelp::convertCardToCommon(mRivalCard_, services_.db);
    }
    return fighters;
}

CombatCards CombatMain::buildSide(const CombatLineup& records, bool isSelf, int wave) {
    CombatCards side;
    for (const CombatPVECardEntity& record : records) {
        CombatCard& card =
            *cards_.emplace_back(services_.cardHelp.convertCard(record, services_.db, idGenerator_, services_.random));
        card.isSelf = isSelf;
        if (record.id)
            card.setEnergy(record.energy);
        side.push_back(&card);
    }
    std::ranges::stable_sort(side, {}, &CombatCard::order);
    // Own cards shift towards lower x, rivals towards higher. Wave 1 adds no spacing; wave 3
    // stands 2 * 11 = 22 position units beyond it.
    const int shift = isSelf ? -kMarchIn : kMarchIn + (wave - 1) * kWaveSpacing;
    for (std::size_t i = 0; i < side.size(); ++i) {
        const GridPoint point = (isSelf ? SELF_POINT : RIVAL_POINT)[i];
        side[i]->pos = {point.x * Multiple + shift, point.y * Multiple};
    }
    return side;
}

void CombatMain::startPVE(CombatCallbacks callbacks, int wave) {
    startWave(std::move(callbacks), wave, "CombatFight", COMBAT_PVE_TIME);
}

void CombatMain::startSeaFight(CombatCallbacks callbacks, int wave) {
    startWave(std::move(callbacks), wave, "SeaFight", COMBAT_PVP_TIME);
}

WaveResult CombatMain::startPVP() {
    callbacks_ = {};
    idGenerator_.flagsEveryUltimate = true;
    setAutoCombat(true, true);
    openWave(1, COMBAT_PVP_TIME);
    while (result_ == WaveResult::Running) {
        // The engine marks no own card, and here is no skill bar to ask for its ultimates.
        if (const CombatCard* card = getSelfSkillCard())
            startUltimateSkill(card->id);
        perFight();
    }
    return result_;
}

void CombatMain::startWave(CombatCallbacks callbacks, int wave, std::string_view timerKey, int budget) {
    callbacks_ = std::move(callbacks);
    combatLayerId_ = timerKey;
    // Set before `openWave`, which may already close a group. With a group callback the groups are
    // handed over and not kept.
    idGenerator_.keepsAllGroups = !callbacks_.newJsoncallback;
    openWave(wave, budget);
    // Each group is handed over once: a wave that opens without rows leaves the last group of the wave before, and a
    // first tick without rows leaves this one.
    if (callbacks_.newJsoncallback && tempJson_ != idGenerator_.getTempJson()) {
        tempJson_ = idGenerator_.getTempJson();
        callbacks_.newJsoncallback(tempJson_);
    }
    if (callbacks_.perTimeCallbcak)
        callbacks_.perTimeCallbcak(fightIndex_ - 1);
    resumeFight();
}

// Opens a wave without running a tick. Wave 1 alone sets the clock and the budget, so later waves
// spend what is left and their `budget` is ignored. `fightIndex_` is not reset: in a new battle
// the opening rows get group 0 and the first tick is 1.
void CombatMain::openWave(int wave, int budget) {
    if (wave == 1) {
        curTimer_ = oldTimer_ = 0;
        fightAll_ = budget;
        addInitializeBuff(mSelfCard_);
    } else {
        addWaveChangeEnergyAndHp();
    }
    addInitializeBuff(mRivalCard_);
    idGenerator_.tempToJson(fightIndex_++);
    result_ = WaveResult::Running;
}

void CombatMain::addWaveChangeEnergyAndHp() {
    for (CombatCard* card : mSelfCard_) {
        // A card at full health gets no row here, but it still earns the energy below.
        if (card->blood < card->maxBlood) {
            if (const double healed = card->heal(card->param.waveRegenHealth); healed > 0)
                card->log(CombatBloodAction{0, loggedAmount(healed), loggedAmount(card->blood), false});
        }
        card->earnEnergy(card->param.waveRegenEnergy, true);
    }
}

// Needs an open wave: `fightAll_` is 0 before the first, and `result_` is no longer `Running`
// after an end. `start` replaces a timer that runs, so a second call does not double the pace.
void CombatMain::resumeFight() {
    if (fightAll_ == 0 || result_ != WaveResult::Running)
        return;
    isPause_ = false;
    services_.timer.start(combatLayerId_, kTimerPeriod, [this](double seconds) { onTimer(seconds); });
}

void CombatMain::setAutoCombat(bool self, bool rival) {
    isSelfAutoCombat_ = self;
    isRivalAutoCombat_ = rival;
}

bool CombatMain::startUltimateSkill(FighterId id) {
    CombatCard* card = CombatFindHelp::findCardById(id, mSelfCard_);
    return card && CombatFindHelp::findNearest(mRivalCard_, *card).distance <= kUltimateReach &&
           card->startUltimateSkill(mRivalCard_, mSelfCard_);
}

const CombatCard* CombatMain::getSelfSkillCard() const {
    return mRivalCard_.empty() ? nullptr : getSkillCard(mSelfCard_);
}

void CombatMain::onTimer(double seconds) {
    // One tick at most: a slow device slows the battle down instead of running it in bursts.
    curTimer_ += seconds;
    // Rounds battle time to the nearest tenth. Calls at 0.05, 0.10 and 0.15 seconds give marks 1,
    // 1 and 2, so the first and the third run a tick. A first call after 0.5 seconds gives mark 5
    // and still one tick; the marks in between are not made up.
    const double mark = std::floor(curTimer_ * kTicksPerSecond + 0.5);
    if (oldTimer_ < mark && !isPause_) {
        // Kept because `perFight` advances the index, and an end callback that opens another wave
        // takes a number too.
        const int tick = fightIndex_;
        oldTimer_ = mark;
        perFight();
        if (tempJson_ != idGenerator_.getTempJson()) {
            tempJson_ = idGenerator_.getTempJson();
            if (callbacks_.newJsoncallback)
                callbacks_.newJsoncallback(tempJson_);
        }
        if (callbacks_.perTimeCallbcak)
            callbacks_.perTimeCallbcak(tick);
    }
    // Checked last, so a pause set by one of the callbacks above stops the timer in this same
    // call.
    if (isPause_)
        services_.timer.cancel();
}

void CombatMain::perFight() {
    result_ = perFightIndex();
    ++fightIndex_;
    if (result_ == WaveResult::Running)
        return;
    // Cancelled before the end callback, so that a next wave started from there keeps its own
    // timer.
    services_.timer.cancel();
    // Own survivors may fight another wave; without this they would carry a running action and
    // waiting time into it.
    for (CombatCard* card : mSelfCard_) {
        card->buffing.clear();
        card->statusBuffing.clear();
        card->continueBuff.clear();
        card->action.reset();
        card->leftTime = 0;
    }
    for (CombatCard* card : mRivalCard_)
        card->leftTime = 0;
    if (callbacks_.endCallback)
        callbacks_.endCallback(result_);
}

// Plays one tick in a fixed order, the own side first. Cards leave the lists after both sides have
// had their turns, so `takeTurns` does not walk a list that shrinks, and `testEnd` sees the losses
// of this tick.
WaveResult CombatMain::perFightIndex() {
    handleSkill();
    for (CombatCard* card : mSelfCard_)
        card->actionHandle();
    for (CombatCard* card : mRivalCard_)
        card->actionHandle();
    takeTurns(mSelfCard_, mRivalCard_);
    takeTurns(mRivalCard_, mSelfCard_);
    endTick(mSelfCard_);
    endTick(mRivalCard_);
    const WaveResult result = testEnd();
    if (result != WaveResult::Running)
        closeWave();
    // Comes last, so that rows written while the wave closes also fall under this tick's number.
    idGenerator_.tempToJson(fightIndex_);
    return result;
}

void CombatMain::handleSkill() {
    if (!isRivalAutoCombat_ || idGenerator_.rivalEnergy < USE_ENERGY)
        return;
    if (CombatCard* card = getSkillCard(mRivalCard_)) {
        card->useSkill = true;
        card->leftTime = 0;
    }
}

void CombatMain::takeTurns(const CombatCards& friends, const CombatCards& enemies) {
    for (CombatCard* card : friends) {
        card->blow();
        // Runs before the `canAttack` check, so lasting effects are also handled on a card that
        // cannot act.
        card->continueBuffHandle();
        if (card->canAttack())
            fight(*card, friends, enemies);
    }
}

void CombatMain::fight(CombatCard& card, const CombatCards& friends, const CombatCards& enemies) {
    if (const auto aside = CombatFindHelp::handSameColCard(card, friends, enemies)) {
        // Stepping aside uses up the turn. It takes `ROW_TIME`, where a full row takes `ROW_TIME *
        // Multiple`.
        card.walk(*aside, ROW_TIME);
        return;
    }
    const AttackMode mode = card.getAttackMode(isSelfAutoCombat_, isRivalAutoCombat_);
    // A rival's skill is never out of reach. Stored logs and the servers have it so.
    if (mode == AttackMode::Normal)
        attack(card, friends, enemies);
    else if (!card.isSelf || CombatFindHelp::findNearest(enemies, card).distance <= kSkillReach)
        card.cast(mode, enemies, friends);
    else
        moveOn(card, friends, enemies);
}

// Time is tested first, so a side that falls on the last tick still gives `TimeOut`; when both
// sides fall together earlier, the own defeat counts. `fightIndex_` is not yet advanced here: a
// budget of 100 ends on tick 99.
WaveResult CombatMain::testEnd() const {
    if (fightIndex_ >= fightAll_ - 1)
        return WaveResult::TimeOut;
    if (mSelfCard_.empty())
        return WaveResult::SelfWipedOut;
    return mRivalCard_.empty() ? WaveResult::RivalsWipedOut : WaveResult::Running;
}

void CombatMain::closeWave() {
    for (const CombatCards* side : {&mSelfCard_, &mRivalCard_}) {
        for (CombatCard* card : *side) {
            // A card without a running action is left without one; for the others the rest takes
            // the place of what they were doing.
            if (card->action)
                card->action = std::make_unique<CombatRest>(*card);
        }
    }
    services_.timer.setTimeScale(1);
}

} // namespace qm
