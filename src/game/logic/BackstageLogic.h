#pragma once

#include "frame/base/BaseLogic.h"

#include <optional>
#include <string>

namespace qm {

class LoadingScene;

enum class Gender { Man = 1, Woman = 2 };

/// Logs in to the game and the message server for the loading scene, and from then on answers the connection events.
/// It also creates the role and uploads the tutorial's progress.
class BackstageLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::BACKSTAGE;

    struct Role {
        std::string nickname;
        Gender gender = Gender::Man;
    };

    /// The scene that this login belongs to, until the game scene replaces it.
    Handle<LoadingScene> loadingScene;
    /// The role asked for last.
    std::optional<Role> RoleData;

    BackstageLogic();

    void fun_LogingGameServer();
    /// Opens the connection "message" anew.
    void connectMessageServer(std::string host, int port);
    void fun_ResourceLoadback() override;

    void send_newer();
    void send_createRole(std::string nickname, Gender gender);

private:
    void fun_LoginMsgServer();
    void fun_ReloginMsgServer();
    void send_MsgHomeNickname();

    void MsgServerConnectFail();
    void MsgServerConnectSuccess(const NetModule::sys::ConnectionEvent& event);
    void ServerError(const NetModule::sys::ConnectionEvent& event);
    void ServerTime_out(const NetModule::sys::ConnectionEvent& event);
    void offerReconnection();

    void GameLoginResponse(const NetModule::login::GameLoginReply& reply);
    void LoginCallback();
    void CreateRoleResponse();

    struct Address {
        std::string ip;
        int port = 0;
    };
    Address messageServer;
    /// The message server is being connected again.
    bool isRelogin = false;
    /// The message login has been answered.
    bool isLogined = false;
};

} // namespace qm
