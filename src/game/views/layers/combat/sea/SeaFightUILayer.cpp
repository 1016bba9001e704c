/*
 * Takes a sea fight from a random backdrop to the result page. The fighters come from `seaInfo()`,
 * while the post and the backdrop row are kept on the layer until `plan` and `battleBuilt` read
 * them, so both must be set before loading starts. `waveEnded` stores the outcome in `result_`;
 * the report to the server and, on its answer, the result page both read it from there.
 */
#include "game/views/layers/combat/sea/SeaFightUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/data/UserInfo.h"
#include "game/data/sea/SeaMainInfo.h"
#include "game/logic/SeaLogic.h"
#include "game/views/layers/combat/public/CombatPersonLayer.h"
#include "game/views/layers/combat/public/CombatSkillLayer.h"
#include "game/views/layers/combat/pvp/PVPCombatMenuLayer.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/sea/result/SeaResultUILayer.h"
#include "platform/core/Value.h"
#include "util/Random.h"
#include "util/Text.h"

namespace qm {
namespace {

constexpr double kMenuY = 558;
/// The skill bar lies under the top strip, the one part that it shares the screen with here.
constexpr int kSkillBarZ = 6;
/// The world x beyond which the camera follows the front fighter.
constexpr double kCameraLine = 455;
constexpr double kResultDelay = 2;

// Reads blood and energy as they stand at the call, in the order of the cards.
std::vector<SeaFighterLeft> leftOf(const CombatCards& cards) {
    std::vector<SeaFighterLeft> left;
    for (const CombatCard* card : cards)
        left.push_back({card->id, card->cardData.sysId, card->blood, card->getEnergy()});
    return left;
}

Value listOf(const std::vector<Value>& rows) {
    Value list = Value::array();
    for (const Value& row : rows)
        list.push(row);
    return list;
}

/// The second field of "<card type>,<image id>".
int portraitOf(const SeaStatusEntity* post) {
    // No post, no adventure or a text without exactly two fields gives 0; "3,1021" gives 1021.
    if (!post || !post->adventure)
        return 0;
    const std::vector<std::string> parts = split(post->adventure->playerPicId, ",");
    return parts.size() == 2 ? std::atoi(parts[1].c_str()) : 0;
}

} // namespace

SeaFightUILayer::SeaFightUILayer(SeaLogic& logic) : CombatScreen(kScreen, logic, SeaLogic::kId), logic_(logic) {}

void SeaFightUILayer::setScene() {
    const auto& scenes = staticData().CombatSceneData;
    if (scenes.size() == 0)
        return;
    int position = random(scenes.size() - 1);
    // The rows are counted off rather than indexed: with position 2 the loop passes two rows and
    // takes the third.
    for (const CombatSceneRow& row : scenes) {
        if (position-- == 0) {
            sceneData_ = &row;
            break;
        }
    }
}

CombatPreload::Plan SeaFightUILayer::plan() const {
    const SeaMainInfo& sea = seaInfo();
    return {sea.selfEntities, {sea.rivalEntites}, sceneData_};
}

void SeaFightUILayer::battleBuilt() {
    const SeaStatusEntity* post = seaInfo().post(postId_);
    menuLayer_ = addAt<PVPCombatMenuLayer>({0, kMenuY});
    menuLayer_->setZOrder(kMenuZ);
    menuLayer_->initLayer(userInfo().picTag, userInfo().nickname, portraitOf(post),
                          post && post->adventure ? post->adventure->playerName : std::string());
    skillLayer().setZOrder(kSkillBarZ);
    skillLayer().initPause();
}

void SeaFightUILayer::ticked(int tick) {
    // The limit and `tick` are both in ticks, so their difference is the time left and the
    // division turns it into seconds.
    menuLayer_->updateTime((COMBAT_PVP_TIME - tick) / kTicksPerSecond);
}

double SeaFightUILayer::cameraGap(double, double frontX) const {
    // A front fighter at x 500 gives a gap of 45; at 455 or less the gap is 0, never negative.
    return frontX > kCameraLine ? frontX - kCameraLine : 0;
}

void SeaFightUILayer::waveEnded(WaveResult result) {
    result_ = result;
    // The outcome is read from `result_` when the delay has passed. Only a wipe-out brings the
    // victory pose, though a time-out is also reported as a win.
    after(kResultDelay, [this] {
        if (result_ == WaveResult::RivalsWipedOut)
            personLayer()->victory(FighterSide::Own);
        fun_resultSend();
    });
}

void SeaFightUILayer::waveSwept() {
    personLayer()->settle();
}

void SeaFightUILayer::fun_resultSend() {
    const SeaFightRows rows =
        seaInfo().getCardsHpAndEnergy(leftOf(combatMain().intilSelfCards()), leftOf(combatMain().intilRivalCards()));
    seaInfo().cacheFightRows(rows);
    const bool passed = result_ == WaveResult::RivalsWipedOut || result_ == WaveResult::TimeOut;
    // With no helper rows the list still goes out with a single row made from 0, not empty.
    logic_.fun_ResultSend({{"id", postId_},
                           {"isWin", passed ? 1 : 0},
                           {"cards", listOf(rows.ownRows)},
                           {"helper", rows.helperRows.empty() ? listOf({Value::row(0)}) : listOf(rows.helperRows)},
                           {"npccards", listOf(rows.rivalRows)}});
}

void SeaFightUILayer::ResultCallback() {
    const int outcome = static_cast<int>(result_);
    std::vector<SeaResultCard> cards;
    // The result cards hold the address of `cardData`, so the combat cards must still be alive
    // when the result page reads them.
    for (const CombatCard* card : combatMain().intilSelfCards())
        cards.push_back({&card->cardData, card->blood, card->maxBlood});
    if (auto* result = dynamic_cast<SeaResultUILayer*>(fightContainer().fun_Show("SeaResult")))
        result->initLayer(returnType, postId_, outcome, cards);
    AudioManager::fun_Instance().fun_playerMusic();
}

} // namespace qm
