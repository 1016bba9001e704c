/*
 * Fills the player's records from the login reply and answers questions that span several of them,
 * such as whether a badge shows. Login data is read completely before the first record is written,
 * and the account goes in first because the level step works on it. Incoming messages are split,
 * then filed in one of two capped lists.
 */
#include "game/data/PlayerDynamicManager.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SystemManager.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/Training.h"
#include "game/data/home/HomeInfo.h"
#include "game/data/home/MidasMainInfo.h"
#include "game/data/message/MessageMainInfo.h"
#include "platform/core/Value.h"
#include "util/Log.h"

#include <algorithm>

namespace qm {
namespace {

// Once a list holds more than `most` messages, the oldest `dropped` go before the next is added.
// `dropped` must not exceed `most` + 1, or the erase would run past the end.
struct MessageLimit {
    std::size_t most;
    int dropped;
};
// At 51 chat messages the next one drops 20 and leaves 32.
constexpr MessageLimit kChatLimit{50, 20};
constexpr MessageLimit kBroadcastLimit{10, 5};

void append(std::vector<ChatMessage>& messages, const ChatMessage& message, MessageLimit limit) {
    if (messages.size() > limit.most) {
        messages.erase(messages.begin(), messages.begin() + limit.dropped);
    }
    messages.push_back(message);
}

/// The server appends the id, so only the last comma counts: one in the nickname must not forge a sender.
void splitSender(ChatMessage& message) {
    // "a,b,42" gives the nickname "a,b" and the id 42. Without a comma the message stays
    // unchanged.
    if (const auto comma = message.name.rfind(','); comma != std::string::npos) {
        message.memberId = Value(message.name.substr(comma + 1)).get<int>();
        message.name.erase(comma);
    }
}

} // namespace

void PlayerDynamicManager::init() {
    cclog(this, "PlayerDynamicManager:init");
    // Replaces the whole base part, so a newly added record is reset too. References into the old
    // records dangle afterwards.
    static_cast<PlayerRecords&>(*this) = {};
}

void PlayerDynamicManager::fun_ParseLoginData(const Value& data) {
    const auto account = data.require<Value>("account");
    const BagRows bag = BagRows::read(data);
    const std::vector<CardRecord> cards = CardRecord::fromRows(data["cards"]);
    const auto teams = data.maybe<Value>("lineup");

    UserInfo->init(account);
    fun_updateLevel(); // The rewards climb as far as their exp goes; an account may come with a step still to take.
    BagMainInfo->init(bag);
    CardMainInfo->initCards(cards);
    if (teams)
        CardMainInfo->LineupInfo->init(*teams);
    data["nicknames"].readInto(randomNickname);
    MidasMainInfo->init(account["goldHandCanUseNum"].toInt());
}

void PlayerDynamicManager::fun_ParseChatMessage(ChatMessage& message) {
    splitSender(message);
    // Broadcasts leave before the numbering, so they use up no chat id.
    if (message.tag == ChatChannel::System) {
        append(SysMessageDatas, message, kBroadcastLimit);
        return;
    }
    message.id = ++ChatMessageDatasIndex;
    append(ChatMessageDatas, message, kChatLimit);
}

bool PlayerDynamicManager::check_TransIcon(const std::vector<const CardInfo*>& cards) const {
    return std::ranges::any_of(cards, [](const CardInfo* card) { return canImprove(*card); }) || chenk_frament();
}

bool PlayerDynamicManager::check_TransIcon() const {
    return check_TransIcon(CardMainInfo->CardInfosIndex);
}

bool PlayerDynamicManager::chenk_frament() const {
    return std::ranges::any_of(recruitCandidates(), isReady);
}

// Ownership goes by `cardMark`, not by the row's id. The card pointers refer to the static table,
// and a hero without fragments is listed with 0.
std::vector<RecruitCandidate> PlayerDynamicManager::recruitCandidates() const {
    std::vector<RecruitCandidate> candidates;
    for (const CardRow& row : staticData().CardData) {
        if (isRecruitable(row) && !CardMainInfo->getCardByCardMark(row.cardMark)) {
            const FragmentInfo* fragments = BagMainInfo->getSameFragmentById(row.sysId);
            candidates.push_back({&row, fragments ? fragments->num : 0, recruitCost(staticData(), row.star)});
        }
    }
    return candidates;
}

void PlayerDynamicManager::fun_updateLevel() {
    auto& user = *UserInfo;
    const PlayerLevelRow* next = staticData().PlayerLevelData.find(user.level + 1);
    // With 120 exp and a need of 100, the level rises by one and 20 exp remain. The address test
    // keeps an account whose level has no row from climbing.
    if (next && user.PlayerLevel != &kBlankRow<PlayerLevelRow> && user.exp >= user.PlayerLevel->expNeed) {
        user.exp -= user.PlayerLevel->expNeed;
        user.level = next->sysId;
        user.PlayerLevel = next;
    }
}

void PlayerDynamicManager::fun_AddEnergy(int energy) {
    UserInfo->energy += energy;
}

bool PlayerDynamicManager::hasOpenTran() const {
    return SystemManager::isOpenSyetem(GameSystem::Exchange, userInfo().level).open;
}

bool PlayerDynamicManager::hasNewMail() const {
    // Once the mailbox has counted its mail, the home card's flag is ignored, so an outdated one
    // cannot keep the dot lit.
    return MessageMainInfo->hasMsg() || (!MessageMainInfo->counted && HomePlayer->hasMsg);
}

PlayerDynamicManager& player() {
    return PlayerDynamicManager::fun_Instance();
}

} // namespace qm
