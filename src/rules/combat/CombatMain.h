#pragma once

#include "rules/combat/CombatCard.h"
#include "rules/combat/CombatCommonCardEntity.h"
#include "rules/combat/CombatPVECardEntity.h"
#include "rules/combat/CombatTimer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class CombatCardHelp;
class StaticData;

/// How a wave stands. These are not the numbers of the campaign's result record.
enum class WaveResult { Running = 0, SelfWipedOut = 1, RivalsWipedOut = 2, TimeOut = 3 };

/// What a battle is given. All of it must outlive the battle.
struct CombatServices {
    const StaticData& db;
    Dice random;
    CombatCardHelp& cardHelp; ///< Numbers the cards that come without an id.
    CombatTimer& timer;
    ActionTag actionTag = ActionTag::Name;
};

/// What a wave tells whoever watches it. Any of the three may be empty.
struct CombatCallbacks {
    /// After each tick, and when the wave starts.
    std::function<void(int tick)> perTimeCallbcak{};
    /// The text of each new tick group. A start may hand over an empty text, or the latest group once more.
    std::function<void(const std::string& group)> newJsoncallback{};
    /// Comes before the group and the number of the wave's last tick.
    std::function<void(WaveResult)> endCallback{};
};

/// Runs one battle, wave by wave in ticks of a tenth of a second, and writes all that happens to a fight log. It owns
/// every card of the battle. The same line-ups and dice give the same log.
class CombatMain {
public:
    /// The fighters of a wave as the screens build them, each side back to front.
    struct Fighters {
        std::vector<CombatCommonCardEntity> self;
        std::vector<CombatCommonCardEntity> rival;
    };

    explicit CombatMain(CombatServices services);
    CombatMain(const CombatMain&) = delete;
    CombatMain& operator=(const CombatMain&) = delete;

    /// Builds and places the cards of a wave (from 1). A side without records keeps its cards, places and pool.
    /// Throws `LineupError`, with nothing changed, for a line-up that cannot fight.
    Fighters initData(const CombatLineup& self, const CombatLineup& rivals, int wave);

    void startPVE(CombatCallbacks callbacks, int wave);
    void startSeaFight(CombatCallbacks callbacks, int wave);
    /// Fights the wave that was set up to its end at once, both sides automatic, with the ultimates of both flagged.
    /// `getFightLog` then has all of it.
    WaveResult startPVP();

    /// The timer stops itself at its next call.
    void pauseFight() { isPause_ = true; }
    /// Does nothing between waves.
    void resumeFight();
    void setAutoCombat(bool self, bool rival);

    /// Starts the ultimate of an own card. False, with nothing changed, when it cannot or no rival is near.
    bool startUltimateSkill(FighterId id);
    /// The own card whose ultimate automatic combat should ask for next, if any.
    const CombatCard* getSelfSkillCard() const;

    /// The own side as the battle began and the rivals as this wave began, the dead included.
    const CombatCards& intilSelfCards() const { return mIntilSelfCard_; }
    const CombatCards& intilRivalCards() const { return mIntilRivalCard_; }
    /// The JSON list of the tick groups that no callback has taken.
    JsonWriter getFightLog() const { return idGenerator_.getJson(); }

private:
    CombatCards buildSide(const CombatLineup& records, bool isSelf, int wave);
    void startWave(CombatCallbacks callbacks, int wave, std::string_view timerKey, int budget);
    void openWave(int wave, int budget);
    void addWaveChangeEnergyAndHp();
    void onTimer(double seconds);
    void perFight();
    WaveResult perFightIndex();
    void handleSkill();
    void takeTurns(const CombatCards& friends, const CombatCards& enemies);
    void fight(CombatCard& card, const CombatCards& friends, const CombatCards& enemies);
    WaveResult testEnd() const;
    void closeWave();

    CombatServices services_;
    CombatIdGenerator idGenerator_;
    std::vector<std::unique_ptr<CombatCard>> cards_;
    CombatCards mSelfCard_; ///< The living.
    CombatCards mRivalCard_;
    CombatCards mIntilSelfCard_;
    CombatCards mIntilRivalCard_;
    bool isSelfAutoCombat_ = false;
    bool isRivalAutoCombat_ = true;

    CombatCallbacks callbacks_;
    std::string combatLayerId_;
    bool isPause_ = false;
    WaveResult result_ = WaveResult::Running;
    int fightIndex_ = 0; ///< The number of the next tick. The start of a wave takes one too.
    int fightAll_ = 0;
    double curTimer_ = 0;  ///< Battle time in seconds.
    double oldTimer_ = 0;  ///< Battle time of the last tick, in tenths.
    std::string tempJson_; ///< The group handed over last.
};

} // namespace qm
