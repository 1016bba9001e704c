#pragma once

#include "frame/base/BaseLogic.h"

#include <string_view>

namespace qm {

class LoginLayer;

/// The login scene's traffic with the account server.
class AccountLoginLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::LOGIN;

    Handle<LoginLayer> layer;

    AccountLoginLogic();

    void send_version();
    void send_notice();
    void send_server(const Value& isVip);
    SentRequest send_login(std::string_view account, std::string_view passwordDigest);
    void send_regist(std::string_view account, std::string_view passwordDigest);
    void send_forget(std::string_view mailAddress);

    /// A row of the server list has set `CurrentServer`.
    void selectServer();

private:
    void VersionBack(const NetModule::account::VersionEntity& version);
    void NoticeBack(const NetModule::account::NoticeBoard& board);
    void ServerBack(const NetModule::account::ServerListReply& reply);
    void LoginBack(const NetModule::account::AccountLoginReply& reply);
    void RegistBack();
    void ForgetPwdBack();
};

} // namespace qm
