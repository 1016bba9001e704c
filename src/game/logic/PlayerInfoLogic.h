#pragma once

#include "frame/base/BaseLogic.h"

#include <string>

namespace qm {

class CardInfo;
class PlayerInfoUILayer;

/// Makes the player's profile, and sends its changes of the nickname, the signature and the portrait. A new nickname
/// reaches the message server once the game server has taken it.
class PlayerInfoLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::PLAYERINFO;

    /// The profile that was made last.
    Handle<PlayerInfoUILayer> layer;

    PlayerInfoLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;

    /// The screen has checked the name.
    void fun_Send_HomeNickname(const std::string& nickname);
    /// Names to suggest, for the rename's dice.
    void send_HomeNicknameBegin();
    void fun_Send_HomeSign(const std::string& sign);
    /// The card whose picture becomes the portrait.
    void fun_Send_HomeHead(const CardInfo& card);
    static void fun_Update_UserInfo();

private:
    void fun_Send_MsgHomeNickname();

    void HomeNicknameBack();
    void HomeHeadBack();
    void NicknameBeginBack();

    std::string toChangeName;
};

} // namespace qm
