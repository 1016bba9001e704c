/*
 * Turns the home module's replies into changes of the user info, the home card, the cards and the
 * task record. Each reply is read into a small struct, and a matching store function copies it to
 * where it belongs. Where a reply does not repeat what the player chose, such as a nickname, a
 * signature or a portrait card, the value comes from the request it answers.
 */
#include "game/nethandle/HomeNetHandle.h"

#include "frame/managers/VemoraAnalyse.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/home/HomeInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "util/Text.h"

#include <string>
#include <vector>

namespace qm {

namespace NetModule::home {

struct PlayerReply {
    HomeInfo home;
    Value tasks; ///< The sections reached.

    static PlayerReply read(const Value& data) { return {HomeInfo::read(data), data.requireList("tasks")}; }
};

struct EnergyReply {
    Amount money = 0;
    int resetNum = 0;
    int energy = 0;

    static EnergyReply read(const Value& data) {
        return {data.require<Amount>("money"), data.require<int>("resetNum"), data.require<int>("energy")};
    }
};

struct RoleReply {
    int portrait = 0;
    std::vector<CardRecord> cards;
    std::string nickname; ///< From the request.

    static RoleReply read(const Value& data) {
        const std::vector<int> pic = splitInts(data.require<std::string>("pic"));
        // Only the second number of pic is kept, as the portrait: 3 and 12 give 12. With fewer
        // than two numbers there is no pic[1], so the reply is refused before the cards are read.
        if (pic.size() < 2)
            throw ValueError("missing or malformed field pic");
        return {pic[1], CardRecord::fromRows(data.requireList("cards"))};
    }
};

/// The names to suggest; none when the server sends none.
struct NicknamesReply {
    std::vector<std::string> nicknames;

    static NicknamesReply read(const Value& data) {
        return {data.has("nicknames") ? data.require<std::vector<std::string>>("nicknames")
                                      : std::vector<std::string>{}};
    }
};

} // namespace NetModule::home

namespace {

// The held companyId decides whether the user info gets a company name. With an id of 0 the name
// there becomes empty, while the home card keeps the wording it came with.
void store(const NetModule::home::PlayerReply& reply) {
    taskMainInfo().parseMainAndSubSection(reply.tasks);
    *player().HomePlayer = reply.home;
    // The home card names a missing company in words of its own.
    userInfo().company = userInfo().companyId > 0 ? reply.home.companyName : "";
}

void store(const NetModule::home::EnergyReply& reply) {
    settleMoney("home.energy_back", reply.money);
    // Both numbers are new totals that overwrite the held ones; nothing is added up here.
    userInfo().energyResetNum = reply.resetNum;
    userInfo().energy = reply.energy;
}

void store(const NetModule::home::RoleReply& reply) {
    userInfo().nickname = reply.nickname;
    userInfo().picTag = reply.portrait;
    cardMainInfo().initCards(reply.cards);
}

/// The name of the latest request, whatever an earlier reply brought.
void storeNickname(const NetModule::home::NicknameReply& named, const Value& asked) {
    settleMoney("home.nickname_back", named.money);
    userInfo().nickname = asked.require<std::string>("nickname");
    userInfo().isNew = false;
}

void storeHead(const Value& asked) {
    const int cardId = asked.require<int>("cardId");
    // The portrait is the image of a held card, so the card must be found first. If it is not,
    // neither field changes, which keeps picTag and leaderCard in step.
    if (const CardInfo* card = cardMainInfo().getCardById(cardId)) {
        userInfo().picTag = card->image;
        userInfo().leaderCard = cardId;
    }
}

void storeRole(NetModule::home::RoleReply& role, const Value& asked) {
    // The name must go into the reply before store runs, since read leaves nickname empty and
    // store copies it to the user info.
    role.nickname = asked.require<std::string>("nickname");
    store(role);
}

} // namespace

void HomeNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    namespace home = NetModule::home;
    // At most one branch runs for a reply. Replies with content are told apart by as, which gives
    // null when the action is another one. The head and sign replies are matched by action alone,
    // because what they store is taken from the request.
    if (const auto* profile = reply.as(home::player_back))
        store(*profile);
    else if (const auto* energy = reply.as(home::energy_back))
        store(*energy);
    else if (auto* role = reply.as(home::createrole_back))
        storeRole(*role, reply.request());
    else if (const auto* names = reply.as(home::nicknameBegin_back))
        player().randomNickname = names->nicknames;
    else if (const auto* named = reply.as(home::nickname_back))
        storeNickname(*named, reply.request());
    else if (action == home::head_back)
        storeHead(reply.request());
    else if (action == home::sign_back)
        player().HomePlayer->sign = reply.request().require<std::string>("sign");
}

} // namespace qm
