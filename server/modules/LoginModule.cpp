#include "server/core/Modules.h"
#include "server/core/Sessions.h"
#include "server/ledger/Roster.h"

#include <algorithm>

namespace qm::server {
namespace {

constexpr int kLongestName = 32;

Value login(Request& request) {
    const std::string identity =
        identityOf(request.text("platform", kLongestName), request.text("token", kLongestName));
    require(request.resources.sessions.isAdmitted(identity), "请先登录账号");
    const std::string zone = request.text("serverTag", kLongestName);
    const auto isChosen = [&](const Value& entry) { return entry["tag"].toString() == zone; };
    require(std::ranges::any_of(request.settings("zones").items(), isChosen), "没有这个区服");

    const Player player = enterZone(request, zone, identity);
    player.account().lastLogin = request.now;
    return {{"sessionId", request.logIn(player.id())},
            {"account", player.accountRecord()},
            {"cards", player.cards().rows(request.data)},
            {"props", player.bag().rows(Bag::Shelf::Props)},
            {"equips", player.bag().rows(Bag::Shelf::Equips)},
            {"fragments", player.bag().rows(Bag::Shelf::Fragments)},
            {"nicknames", player.hasRole() ? Value::array() : Value(suggestNicknames(player))},
            {"chatIp", request.resources.host},
            {"chatPort", request.resources.port}};
}

} // namespace

void addLoginModule(Modules& modules) {
    modules.on(NetModule::login::login, login, Access::GameLogin);
}

} // namespace qm::server
