#include "server/core/Modules.h"

namespace qm::server {
namespace {

Value relogin(Request& request) {
    const Player player(request, request.integer("memberId"));
    require(player.isOnline() && player.account().zone == request.fields["gameZone"].toString(), "请先登录游戏");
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
