#pragma once

#include "game/data/ChatMessage.h"
#include "game/data/Record.h"
#include "game/data/activity/LoginRewardInfo.h"
#include "platform/core/Run.h"
#include "rules/CardRules.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

class CardInfo;
class Value;

/// Everything that is known of the player from one loading to the next. A feature adds its record with one line here.
struct PlayerRecords {
    Record<class UserInfo> UserInfo;
    Record<struct ActivityMainInfo> ActivityMainInfo;
    Record<struct GiftBoxMainInfo> GiftBoxMainInfo;
    Record<class CardMainInfo> CardMainInfo;
    Record<class BagMainInfo> BagMainInfo;
    Record<struct HomeInfo> HomePlayer;
    Record<class CompanyController> CompanyMainInfo;
    Record<struct MidasMainInfo> MidasMainInfo;
    Record<struct FriendMainInfo> FriendMainInfo;
    Record<struct MessageMainInfo> MessageMainInfo;
    Record<struct LadderMainInfo> LadderMainInfo;
    Record<struct RankingMainInfo> RankingMainInfo;
    Record<struct SeaMainInfo> SeaMainInfo;
    Record<struct SiteUrlInfo> SiteUrlInfo;
    Record<struct SkillMainInfo> SkillMainInfo;
    Record<struct ShopStoreMainInfo> ShopStoreMainInfo;
    Record<class TigerMainInfo> TigerMainInfo;
    Record<struct ShakeInfo> ShakeInfo;
    Record<struct TeamFbInfo> TeamFbInfo;
    Record<class ExchangeMainInfo> ExchangeMainInfo;
    Record<class PVECombatMainInfo> combatMainInfo;
    Record<class PVPCombatMainInfo> pvpCombatMainInfo;
    Record<class TaskMainInfo> taskMainInfo;

    /// Absent until the server first sends it.
    std::optional<LoginRewardInfo> loginRewardInfo;
    /// The server's suggestions for a nickname.
    std::vector<std::string> randomNickname;
    /// The latest chat messages and broadcasts, oldest first.
    std::vector<ChatMessage> ChatMessageDatas;
    std::vector<ChatMessage> SysMessageDatas;
    int ChatMessageDatasIndex = 0;
    std::string messageSessionId;
};

/// A hero whom the player does not own, with the fragments held and what recruiting costs.
struct RecruitCandidate {
    const CardRow* card = nullptr;
    int num = 0;
    FragmentCost cost;
};

/// The root of the player's state. Reply handlers write into its records and screens read them; nothing of it is
/// saved on the device.
class PlayerDynamicManager : public Singleton<PlayerDynamicManager>, public PlayerRecords {
public:
    /// With no reply: drops every record, as a loading begins.
    void init();

    /// Fills the account, the bag and the cards. Throws ValueError for malformed data, and then changes nothing.
    void fun_ParseLoginData(const Value& data);

    /// Files a chat message or a broadcast, its sender split into the nickname and the member id.
    void fun_ParseChatMessage(ChatMessage& message);

    /// Whether the training badge shows: one of these cards can be improved, or a hero can be recruited.
    bool check_TransIcon(const std::vector<const CardInfo*>& cards) const;
    /// The same, for all the player's cards.
    bool check_TransIcon() const;
    /// Whether the fragments in the bag are enough to recruit a hero.
    bool chenk_frament() const;
    /// In the order of their card ids.
    std::vector<RecruitCandidate> recruitCandidates() const;

    /// Takes at most one level from the player's exp, and leaves energy and tasks alone.
    void fun_updateLevel();
    /// With no reply: the heads-up bar's clock adds the energy that has come due, with no regard to the limit.
    void fun_AddEnergy(int energy);
    /// Whether the exchange is open to the player.
    bool hasOpenTran() const;
    /// Whether the heads-up bar's mail button wears its dot: by the mailbox's counts, and until the mailbox has been
    /// opened also by the home card's word, which knows of the mail that waited at the login.
    bool hasNewMail() const;
};

/// The root of the current run: `player().BagMainInfo->getScrollProps()`.
PlayerDynamicManager& player();

} // namespace qm
