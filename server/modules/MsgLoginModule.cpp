#include "server/core/Modules.h"

namespace qm::server {
namespace {

constexpr int kLongestName = 64;

/// The game session has been checked before; the rest of the member's identity must be the member's too.
Value relogin(Request& request) {
    const Player player(request, request.number("memberId"));
    const Account& account = player.account();
    require(player.isOnline() && account.zone == request.string("gameZone", kLongestName) &&
                account.nickname == request.string("playerName", kLongestName) &&
                account.companyId == request.number("companyId"),
            "请先登录游戏");
    return {{"sessionId", request.logIn(player.id())}};
}

Value login(Request& request) {
    return relogin(request).set("unreadChat", Value::array());
}

} // namespace

void addMsgLoginModule(Modules& modules) {
    modules.on(NetModule::msglogin::login, login, Access::MessageLogin);
    modules.on(NetModule::msglogin::relogin, relogin, Access::MessageLogin);
}

} // namespace qm::server
