/*
 * Sends the account requests that precede the game and passes their replies on to the login
 * screen. The constructor ties the reply kinds to their handlers, and the `send_` methods build
 * the requests. Server list and login replies are first written to the settings, so that data is
 * kept even when no layer is there to show it.
 */
#include "game/logic/AccountLoginLogic.h"

#include "frame/managers/GameManager.h"
#include "game/nethandle/AccountReplies.h"
#include "game/views/layers/login/LoginLayer.h"
#include "game/views/layers/login/account/InputAccountLayer.h"
#include "platform/native/gm/GameDynamic.h"

namespace qm {
namespace {

// The `token` field carries whatever the caller identifies the player by: the stored token for the
// version check, the account name for login and registration.
Value identity(std::string_view token) {
    const auto& bridge = gm::GameDynamic::fun_Instance();
    return {{"token", token}, {"platform", bridge.platform()}, {"deviceId", bridge.deviceId()}};
}

} // namespace

AccountLoginLogic::AccountLoginLogic() {
    // Must be registered before a request goes out, which doing it in the constructor ensures for
    // requests sent through this object.
    fun_RegNotifyCallback(NetModule::account::version_back, {this, &AccountLoginLogic::VersionBack});
    fun_RegNotifyCallback(NetModule::account::notice_back, {this, &AccountLoginLogic::NoticeBack});
    fun_RegNotifyCallback(NetModule::account::server_back, {this, &AccountLoginLogic::ServerBack});
    fun_RegNotifyCallback(NetModule::account::login_back, {this, &AccountLoginLogic::LoginBack});
    fun_RegNotifyCallback(NetModule::account::regist_back, {this, &AccountLoginLogic::RegistBack});
    fun_RegNotifyCallback(NetModule::account::forget_back, {this, &AccountLoginLogic::ForgetPwdBack});
}

void AccountLoginLogic::send_version() {
    const GameDynamicConfig& stored = settings();
    const Value versions{{"clientVer", GameStaticConfig::ClientVer},
                         {"dbVer", stored.DbVer},
                         {"resVer", stored.ResVer},
                         {"cfgVer", stored.CfgVer}};
    // The stored token goes along with the versions, so this request names both the player and the
    // installed data.
    fun_Request(NetModule::account::version, identity(stored.Token).merge(versions));
}

void AccountLoginLogic::send_notice() {
    fun_Request(NetModule::account::notice);
}

void AccountLoginLogic::send_server(const Value& isVip) {
    fun_Request(NetModule::account::server, {{"isVip", isVip}});
}

SentRequest AccountLoginLogic::send_login(std::string_view account, std::string_view passwordDigest) {
    // The digest is sent as it is given; nothing is hashed here, so the caller must not pass the
    // plain password.
    return fun_Request(NetModule::account::login, identity(account).set("password", passwordDigest));
}

void AccountLoginLogic::send_regist(std::string_view account, std::string_view passwordDigest) {
    fun_Request(NetModule::account::regist, identity(account).set("password", passwordDigest));
}

void AccountLoginLogic::send_forget(std::string_view mailAddress) {
    fun_Request(NetModule::account::forget, {{"token", mailAddress}});
}

void AccountLoginLogic::selectServer() {
    layer->selectServer();
}

void AccountLoginLogic::VersionBack(const NetModule::account::VersionEntity& version) {
    // A reply may come when no login layer is set, and is then dropped.
    if (layer)
        layer->versionCallback(version);
}

void AccountLoginLogic::NoticeBack(const NetModule::account::NoticeBoard& board) {
    if (layer)
        layer->noticeCallback(board);
}

void AccountLoginLogic::ServerBack(const NetModule::account::ServerListReply& reply) {
    // Stored before the layer is told, so the new list is in the settings when the server layer
    // opens.
    settings().Servers = reply.servers;
    if (layer)
        layer->showMoreServerLayer();
}

void AccountLoginLogic::LoginBack(const NetModule::account::AccountLoginReply& reply) {
    // The token is saved before `loginSuccess`, so whatever that starts finds it in the settings.
    settings().saveToken(reply.account, reply.token);
    if (layer)
        layer->loginSuccess();
}

void AccountLoginLogic::RegistBack() {
    // The input layer is a part of the login layer that may be absent on its own, so both are
    // checked, the outer one first.
    if (layer && layer->inputAccountLayer)
        layer->inputAccountLayer->registSuccess();
}

void AccountLoginLogic::ForgetPwdBack() {
    if (layer && layer->inputAccountLayer)
        layer->inputAccountLayer->forgetCallback();
}

} // namespace qm
