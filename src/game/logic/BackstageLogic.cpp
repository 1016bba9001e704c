/*
 * Carries a login from the game server to the message server and afterwards decides how to answer
 * lost connections. The game login's reply brings the message server's address, a successful
 * connection there triggers the message login, and its answer starts the loading of resources. Two
 * flags give the same events different meanings: `isLogined` separates a login in progress from a
 * finished one, and `isRelogin` marks a reconnection. The loading scene takes part only while its
 * handle is set, so the later steps work without it.
 */
#include "game/logic/BackstageLogic.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/data/NewerInfo.h"
#include "game/data/UserInfo.h"
#include "game/logic/TrainLogic.h"
#include "game/nethandle/LoginNetHandle.h"
#include "game/nethandle/SysNetHandle.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/scene/GameScene.h"
#include "game/views/scene/LoadingScene.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/InstructionControl.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Json.h"
#include "util/Log.h"

#include <utility>

namespace qm {
namespace {

constexpr int kMessageConnectionType = 2;

// The caller passes the zone because login and relogin read it from different settings.
Value messageIdentity(const std::string& zoneTag) {
    const UserInfo& user = userInfo();
    return {{"gameZone", zoneTag},
            {"playerName", user.nickname},
            {"memberId", user.memberId},
            {"companyId", user.companyId}};
}

/// The message server lets a member in only on the word of that member's game session.
void claimGameSession() {
    auto& sockets = zq::InstructionControl::fun_Instance();
    // Copies the session of the logic connection, so the game login must have come first, and this
    // must run before the message login is sent.
    sockets.initSession(zq::connection::message, sockets.session(zq::connection::logic));
}

void showNetworkFailure() {
    DialogLayer::createOnScene().initRestart(zq::text("char_wang_luo_shi_bai"));
}

void reportRole() {
    const UserInfo& user = userInfo();
    const ServerEntry& server = settings().CurrentServer;
    gm::GameDynamic::fun_Instance().submitExtendData(Table2Json({{"roleId", std::to_string(user.memberId)},
                                                                 {"roleName", user.nickname},
                                                                 {"roleLevel", user.level},
                                                                 {"zoneId", server.zoneTag},
                                                                 {"zoneName", server.name}}));
}

} // namespace

BackstageLogic::BackstageLogic() {
    namespace sys = NetModule::sys;
    fun_RegNotifyCallback(sys::connect_fail, {this, &BackstageLogic::MsgServerConnectFail});
    fun_RegNotifyCallback(sys::connect_success, {this, &BackstageLogic::MsgServerConnectSuccess});
    fun_RegNotifyCallback(sys::maxcount, {this, [] { ui::pop::show(zq::text("maxconnect")); }});
    fun_RegNotifyCallback(sys::interval, {this, [] { ui::pop::show(zq::text("interval")); }});
    // Registered without a handler, like `other_device_login` and `relogin_back` below: this class
    // does nothing of its own when they arrive. After a relogin `isLogined` therefore simply keeps
    // the value from the first login.
    fun_RegNotifyCallback(sys::click_quick);
    fun_RegNotifyCallback(sys::error, {this, &BackstageLogic::ServerError});
    fun_RegNotifyCallback(sys::time_out, {this, &BackstageLogic::ServerTime_out});
    fun_RegNotifyCallback(sys::other_device_login);

    fun_RegNotifyCallback(NetModule::login::login_back, {this, &BackstageLogic::GameLoginResponse});
    fun_RegNotifyCallback(NetModule::msglogin::login_back, {this, &BackstageLogic::LoginCallback});
    fun_RegNotifyCallback(NetModule::msglogin::relogin_back);
    fun_RegNotifyCallback(NetModule::home::newer_back, {this, [this] { cclog(this, "tutorial progress saved"); }});
    fun_RegNotifyCallback(NetModule::home::createrole_back, {this, &BackstageLogic::CreateRoleResponse});
}

void BackstageLogic::fun_LogingGameServer() {
    // Until the message login is answered, a connection error now counts as a failed login and
    // leads to the restart dialog instead of an offer to reconnect.
    isLogined = false;
    const Value fields{{"token", settings().Token},
                       {"platform", gm::GameDynamic::fun_Instance().platform()},
                       {"serverTag", settings().CurrentServer.zoneTag}};
    fun_Request(NetModule::login::login, fields, Busy::No);
}

void BackstageLogic::GameLoginResponse(const NetModule::login::GameLoginReply& reply) {
    // The login has made the player's cards anew.
    if (auto* training = findLogic<TrainLogic>())
        training->fun_ReloadPlayerCard();
    // Kept beyond this call because `offerReconnection` needs the address later, when the loading
    // scene may be gone.
    messageServer = {reply.chatIp, reply.chatPort};
    if (loadingScene)
        loadingScene->connectMsgServer(reply.chatIp, reply.chatPort);
}

void BackstageLogic::connectMessageServer(std::string host, int port) {
    auto& sockets = zq::InstructionControl::fun_Instance();
    // The old connection is closed first, since the new one is opened under the same name.
    sockets.closeCommunication(zq::connection::message);
    sockets.initCommunication(zq::connection::message, std::move(host), port, "messageServer/interface",
                              kMessageConnectionType);
}

void BackstageLogic::fun_LoginMsgServer() {
    claimGameSession();
    fun_Request(NetModule::msglogin::login, messageIdentity(settings().CurrentServer.zoneTag), Busy::No);
}

// Answers a restored connection. It sends the same fields as the login but takes the zone from
// `GameZoneTag`.
void BackstageLogic::fun_ReloginMsgServer() {
    claimGameSession();
    fun_Request(NetModule::msglogin::relogin, messageIdentity(settings().GameZoneTag));
}

void BackstageLogic::LoginCallback() {
    isLogined = true;
    if (loadingScene) {
        // Names this logic before the scene starts loading; `fun_ResourceLoadback` then passes the
        // result on to the same scene.
        gameManager().SyncImageLogic = kId;
        loadingScene->loadResource();
    }
}

void BackstageLogic::fun_ResourceLoadback() {
    if (loadingScene)
        loadingScene->ResourceLoadBack();
}

void BackstageLogic::MsgServerConnectFail() {
    // Reads and clears the flag in one step. A failed reconnection thus ends the attempt, and a
    // later error can offer a new one.
    if (std::exchange(isRelogin, false))
        showNetworkFailure();
    else if (loadingScene)
        loadingScene->connectFail();
}

// In a first login, the success of the logic connection sends the scene on to the game login, and
// that of the message connection starts the message login. After a break `ServerError` has set
// `isRelogin`, so the next success leads to the relogin and clears the flag.
void BackstageLogic::MsgServerConnectSuccess(const NetModule::sys::ConnectionEvent& event) {
    if (std::exchange(isRelogin, false))
        fun_ReloginMsgServer();
    else if (event.server != zq::connection::logic)
        fun_LoginMsgServer();
    else if (loadingScene)
        loadingScene->loginGameServer();
}

// Before the message login is answered, an error on either connection ends in the restart dialog.
// Afterwards an error outside the message connection only shows a toast, while one on it offers to
// reconnect.
void BackstageLogic::ServerError(const NetModule::sys::ConnectionEvent& event) {
    if (!isLogined)
        showNetworkFailure();
    else if (event.server != zq::connection::message)
        ui::pop::show(zq::text("char_wang_luo_bu_gen_li"));
    else if (!std::exchange(isRelogin, true))
        offerReconnection();
}

void BackstageLogic::offerReconnection() {
    DialogLayer& dialog = DialogLayer::createOnScene();
    // Reconnects with the address from the last game login, so no new game login is needed.
    dialog.init(zq::text("char_wang_luo_zhong_duan"), false,
                whileAlive([this](auto) { connectMessageServer(messageServer.ip, messageServer.port); }));
    dialog.fun_BtnOkTextWithRelogin();
}

void BackstageLogic::ServerTime_out(const NetModule::sys::ConnectionEvent& event) {
    DialogLayer::createOnScene().init(event.description, false, [](auto) {
        gameManager().restartGame();
        // Keeps the dialog on screen while the restart is under way.
        return DialogLayer::kStayOpen;
    });
}

void BackstageLogic::send_newer() {
    fun_Request(NetModule::home::newer, {{"newer", userInfo().NewerInfo->nextNewerStep()}}, Busy::No);
}

void BackstageLogic::send_createRole(std::string nickname, Gender gender) {
    // Stored because the nickname is needed again after the reply, when `send_MsgHomeNickname`
    // passes it on.
    RoleData = Role{std::move(nickname), gender};
    // `nickname` has been moved from by now, so the value must be read from `RoleData`.
    fun_Request(NetModule::home::createrole, {{"nickname", RoleData->nickname}, {"gender", gender}});
}

void BackstageLogic::CreateRoleResponse() {
    // Needs the game scene to exist already; the pointer is used without a test.
    gameManager().gameScene->show_gameLayer();
    send_MsgHomeNickname();
    VemoraAnalyse::fun_Instance().missionEnd("newer_role");
    reportRole();
}

// Needs `RoleData`, which `send_createRole` fills before the reply that leads here can arrive. The
// empty callback means that the answer is not used.
void BackstageLogic::send_MsgHomeNickname() {
    fun_BlockRequest(NetModule::msghome::nickname, {{"nickname", RoleData->nickname}}, {});
}

} // namespace qm
