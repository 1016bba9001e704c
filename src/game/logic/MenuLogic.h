#pragma once

#include "frame/base/BaseLogic.h"

#include <string>

namespace qm {

class MenuUILayer;
enum class ChatChannel;
enum class GoldHandUse;

/// Makes the heads-up bar, passes it what other features have to tell it, and sends the requests for energy and coins.
///
/// The value of `PushTips` is a `std::string`, a vector of them or a `ChatMessage`; that of `pushChat` a `ChatMessage`;
/// that of `MenuEnter` and `MenuExit` the seconds that the bar takes; that of `SetMenuTouch` a `bool`. `ShowBuyGold`
/// may carry a `std::function<void()>` that runs when the gold hand closes.
class MenuLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::MENU;

    Handle<MenuUILayer> MenuLayer;

    MenuLogic();

    /// Adds the bar to the parent. It is no screen, so this gives null.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    /// Works out anew the marks on the training and the task button.
    void ref_TransIcon();
    /// The home screen comes, and goes.
    void fun_LayerEnter(double seconds);
    void fun_LayerExit(double seconds);

    /// Opens the chat room on a channel. No button of the bar does.
    static void fun_ChatClick(ChatChannel channel) { fun_Notifier(LOGIC::CHATROOM, LOGIC_ACTION::Menu2Chat, channel); }

    /// The name change of the bar's popup: the game server and the message server are told at once.
    void fun_btn_commit_Name(const std::string& name, int gender);

    static void fun_buyEnergy();
    static void send_GoldHand_GetGold(GoldHandUse tag);

private:
    void callLazy();
    void pushTips(const std::any& value);
    void pushStoredChat();
    void MainResponse();
    void GetGoldback();
    void fun_Send_Nickname(const Value& fields);
    void NicknameBack();
};

} // namespace qm
