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
namespace {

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

void store(const PlayerReply& reply) {
    taskMainInfo().parseMainAndSubSection(reply.tasks);
    *player().HomePlayer = reply.home;
    // The home card names a missing company in words of its own.
    userInfo().company = userInfo().companyId > 0 ? reply.home.companyName : "";
}

void store(const EnergyReply& reply) {
    settleMoney("home.energy_back", reply.money);
    userInfo().energyResetNum = reply.resetNum;
    userInfo().energy = reply.energy;
}

void store(const RoleReply& reply) {
    userInfo().nickname = reply.nickname;
    userInfo().picTag = reply.portrait;
    cardMainInfo().initCards(reply.cards);
}

/// The name of the latest request, whatever an earlier reply brought.
void storeNickname(Reply& reply) {
    const Amount money = reply.as<NicknameReply>().money;
    settleMoney("home.nickname_back", money);
    userInfo().nickname = reply.request().require<std::string>("nickname");
    userInfo().isNew = false;
}

void storeHead(Reply& reply) {
    const int cardId = reply.request().require<int>("cardId");
    if (const CardInfo* card = cardMainInfo().getCardById(cardId)) {
        userInfo().picTag = card->image;
        userInfo().leaderCard = cardId;
    }
}

void storeRole(Reply& reply) {
    auto& role = reply.as<RoleReply>();
    role.nickname = reply.request().require<std::string>("nickname");
    store(role);
}

} // namespace

void HomeNetHandle::fun_ResponseHandle(NetReply action, Reply& reply) {
    if (action == NetModule::home::player_back)
        store(reply.as<PlayerReply>());
    else if (action == NetModule::home::energy_back)
        store(reply.as<EnergyReply>());
    else if (action == NetModule::home::createrole_back)
        storeRole(reply);
    else if (action == NetModule::home::nicknameBegin_back)
        player().randomNickname = reply.as<NicknamesReply>().nicknames;
    else if (action == NetModule::home::nickname_back)
        storeNickname(reply);
    else if (action == NetModule::home::head_back)
        storeHead(reply);
    else if (action == NetModule::home::sign_back)
        player().HomePlayer->sign = reply.request().require<std::string>("sign");
}

} // namespace qm
