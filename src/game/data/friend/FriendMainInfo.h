#pragma once

#include "game/data/card/CardInfo.h"
#include "rules/tables/ItemRows.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

class Value;

/// The lists of other players that the friend screens show, by the `type` of `friend.list`.
enum class FriendListType { Friends = 1, Requests = 2, Recommended = 3, Search = 4 };
/// The orders of the friend list: the time online, the player's level, the team's combat power.
enum class FriendSort { OnlineTime = 1, Level = 2, Combat = 3 };

/// What a friend's detail adds to him: his company, signature, leader card and wish.
struct FriendDetail {
    int memberId = 0;
    int vipLevel = 0;
    std::string companyName;
    std::string signature;
    int cardId = 10011;
    int cardLevel = 1;
    Amount cardExp = 1;
    /// The leader's six slots, joined by commas.
    std::string equip;
    std::string skill;
    int star = 1;
    int needGiftId = 0;

    /// From `friendPlayer`. Throws `ValueError`.
    static FriendDetail read(const Value& record);
};

/// A gift that the player may wish from friends, from a level on.
struct AskGiftInfo {
    int playerLevel = 1;
    const PropsRow* PropsInfo = nullptr;
};

/// Another player in one of the friend lists.
struct FriendInfo {
    int memberId = 1;
    /// The kind of the head's frame, 1 to 5.
    int cardType = 1;
    int pic = 1;
    int image = 1;
    std::string name;
    int level = 0;
    int online = 0;
    std::string lastTime;
    double gaveTime = 0;
    /// 1 when the player gave him today's gift.
    int hasSend = 0;
    int teamCombat = 0;
    std::int64_t timeSec = 0;
    int vipLevel = 0;

    /// Set once a detail was applied.
    bool fill = false;
    FriendDetail detail;
    /// The prop that he wishes for, if it is one.
    const PropsRow* askedProp = nullptr;
    double cardExpPercent = 0;
    CardInfo leaderInfo;

    /// From [memberId, "cardType,pic", name, level, online, lastTime, gaveTime, hasSend, teamCombat, timeSec,
    /// vipLevel]. Throws `ValueError`.
    static FriendInfo init(const Value& row);
    void initDetail(const FriendDetail& record);
};

/// The rows of a list. Throws `ValueError`.
std::vector<FriendInfo> readFriendRows(const Value& rows);

/// A reply of `friend.list`, read whole.
struct FriendListReply {
    FriendListType type{};
    FriendListType listType{};
    std::vector<FriendInfo> rows;
    std::optional<FriendDetail> friendPlayer;
    std::optional<int> helpNum;
    std::optional<int> helpSumNum;
    std::optional<int> hasNewRequest;
    int needGiftId = 0;

    static FriendListReply read(const Value& reply);
};

/// The player's friends, those who asked to be, those whom he may ask, and his wish. The player-data root owns it; the
/// friend handler fills it and the friend screens read it.
struct FriendMainInfo {
    /// In the order of the server. Anything that changes it drops `mSortFriendData`.
    std::vector<FriendInfo> Friends;
    std::vector<FriendInfo> QuestFriends;
    /// The recommended players or the results of the last search, whichever came last.
    std::vector<FriendInfo> AddFriends;
    /// The friends in the chosen order, pointing into `Friends`: empty from any change of those until
    /// `get_SortFriendData` sorts them again.
    std::vector<const FriendInfo*> mSortFriendData;
    bool needRefresh_SortFriendData = true;
    std::optional<FriendSort> mSortTag;
    /// 0 until a list says otherwise; unset, or any value but 0, while requests wait.
    std::optional<int> hasNewRequest = 0;
    int needGiftId = 0;
    std::vector<AskGiftInfo> AskGiftInfos;
    int helpNum = 0;
    int helpSumNum = 0;

    /// What the server also keeps of the player's own.
    void fields(auto& field) { field("needGiftId", needGiftId)("helpNum", helpNum)("helpSumNum", helpSumNum); }

    /// Applies a list reply by its `listType`, with the request flag and the wish.
    void init(const FriendListReply& reply);
    /// Replaces the list of that type with the rows, and nothing else.
    void setList(FriendListType type, std::vector<FriendInfo> rows);
    /// Empties the list of that type before it is asked for again.
    void forgetList(FriendListType type) { setList(type, {}); }
    /// Applies the detail to the friend whom it names, if he is in the list.
    void initFriendDetail(const FriendDetail& detail);
    bool existFriendDetail(int memberId) const;
    FriendInfo* getFriendDetail(int memberId);
    bool hasRequests() const { return !hasNewRequest || *hasNewRequest != 0; }

    /// With no reply: the wishable gifts are listed from the static rows, once.
    void parse_AskGiftInfo();
    /// The wishable gift of that prop, if there is one.
    const AskGiftInfo* askGiftOf(int propsId) const;
    const std::vector<const FriendInfo*>& get_SortFriendData(int order);
    void addFriend(FriendInfo friendInfo);
    void removeFriend(int memberId);

private:
    void dropSortedFriends();
};

FriendMainInfo& friendInfo();

} // namespace qm
