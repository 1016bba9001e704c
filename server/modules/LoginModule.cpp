/*
 * Logs a client in to a zone. The token is first turned into an identity, the zone is checked
 * against the configured ones, and `enterZone` then gives the player, whose session and records go
 * back in one reply.
 */
#include "platform/core/Utf8.h"
#include "platform/zq/Bytes.h"
#include "server/core/Modules.h"
#include "server/core/Sessions.h"
#include "server/ledger/Roster.h"
#include "server/ledger/Teams.h"

#include <algorithm>

namespace qm::server {
namespace {

constexpr int kLongestName = 32;
constexpr int kLongestToken = 128;

/// The account that the token vouches for: one of the game's own by a pass of the account server, a channel's by
/// the channel's ticket.
std::string vouchedIdentity(const Request& request) {
    const std::string platform = request.string("platform", kLongestName);
    const std::string token = request.string("token", kLongestToken);
    if (isOwnChannel(platform)) {
        const auto holder = request.resources.sessions.holderOf(token, request.now);
        require(holder.has_value(), "登录已过期，请重新登录");
        return *holder;
    }
    const auto account = zq::readTicket(request.resources.channelKey, token);
    // The name is measured by `utf8::length` and not by its bytes, so a Chinese name isn't cut
    // short by its three-byte characters. A ticket with an empty name is refused too.
    require(account && !account->empty() && std::cmp_less_equal(utf8::length(*account), kLongestName),
            "渠道没有证明这个账号，无法登录");
    return identityOf(platform, *account);
}

Value login(Request& request) {
    const std::string identity = vouchedIdentity(request);
    const std::string zone = request.string("serverTag", kLongestName);
    const auto isChosen = [&](const Value& entry) { return entry["tag"].toString() == zone; };
    // Checked before `enterZone`, so a tag that isn't configured never gets that far.
    require(std::ranges::any_of(request.settings("zones").items(), isChosen), "没有这个区服");

    const Player player = enterZone(request, zone, identity);
    player.account().lastLogin = request.now;
    // Names are suggested only while the player has no role; otherwise the list is empty. The gold
    // hand module later adds its uses left to `account`.
    return {{"sessionId", request.logIn(player.id())},
            {"account", player.accountRecord()},
            {"cards", player.cards().rows(request.data)},
            {"props", player.bag().rows(Bag::Shelf::Props)},
            {"equips", player.bag().rows(Bag::Shelf::Equips)},
            {"fragments", player.bag().rows(Bag::Shelf::Fragments)},
            {"lineup", teamsRecord(player)},
            {"nicknames", player.hasRole() ? Value::array() : Value(suggestNicknames(player))},
            {"chatIp", request.resources.host},
            {"chatPort", request.resources.port}};
}

} // namespace

void addLoginModule(Modules& modules) {
    modules.on(NetModule::login::login, login, Access::GameLogin);
}

} // namespace qm::server
