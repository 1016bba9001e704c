/*
 * Creates the profile screen, sends the player's edits and spreads their results. Replies update
 * the profile if it is open, and after a new name or portrait the heads-up bar is told as well. A
 * rename has one more step: the name is held in `toChangeName` from the first request until the
 * game server's reply, and then goes to the message server.
 */
#include "game/logic/PlayerInfoLogic.h"

#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/views/layers/playerinfo/PlayerInfoUILayer.h"
#include "util/Format.h"

namespace qm {

PlayerInfoLogic::PlayerInfoLogic() {
    fun_RegNotifyCallback(NetModule::home::nickname_back, {this, &PlayerInfoLogic::HomeNicknameBack});
    fun_RegNotifyCallback(NetModule::home::sign_back);
    fun_RegNotifyCallback(NetModule::home::head_back, {this, &PlayerInfoLogic::HomeHeadBack});
    fun_RegNotifyCallback(NetModule::home::nicknameBegin_back, {this, &PlayerInfoLogic::NicknameBeginBack});
}

BaseLayer* PlayerInfoLogic::fun_CreateView(const ViewRequest& view) {
    return view.is<PlayerInfoUILayer>() ? keep(layer, notifierCreate<PlayerInfoUILayer>(view.parent)) : nullptr;
}

void PlayerInfoLogic::fun_Send_HomeNickname(const std::string& nickname) {
    // Kept because `HomeNicknameBack` receives no name, yet has to pass it on.
    toChangeName = nickname;
    fun_Request(NetModule::home::nickname, {{"nickname", nickname}});
}

void PlayerInfoLogic::send_HomeNicknameBegin() {
    fun_Request(NetModule::home::nicknameBegin);
}

void PlayerInfoLogic::fun_Send_HomeSign(const std::string& sign) {
    fun_Request(NetModule::home::sign, {{"sign", sign}});
}

/// The portrait travels as the card's type and picture, the form in which the login gives it too.
void PlayerInfoLogic::fun_Send_HomeHead(const CardInfo& card) {
    // A card of type 2 with image 15 is sent as "2,15".
    fun_Request(NetModule::home::head, {{"cardId", card.id}, {"pic", formatText("%d,%d", card.type, card.image)}});
}

void PlayerInfoLogic::fun_Update_UserInfo() {
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::RefreshUserInfo);
}

/// Only once the game server has taken the name.
void PlayerInfoLogic::fun_Send_MsgHomeNickname() {
    fun_BlockRequest(NetModule::msghome::nickname, {{"nickname", toChangeName}}, {});
}

void PlayerInfoLogic::HomeNicknameBack() {
    if (layer)
        layer->update_HomeNickNameBack();
    // Outside the test above, so the bar and the message server learn of the name even if the
    // profile was closed meanwhile.
    fun_Update_UserInfo();
    fun_Send_MsgHomeNickname();
}

void PlayerInfoLogic::HomeHeadBack() {
    // The picture is read from `userInfo()` and not from the card that was sent, so the profile
    // shows what the player's data holds.
    if (layer)
        layer->update_HomeHeadBack(userInfo().picTag);
    fun_Update_UserInfo();
}

void PlayerInfoLogic::NicknameBeginBack() {
    if (layer)
        layer->changeName();
}

} // namespace qm
