#pragma once

#include "game/data/home/EnergyClock.h"
#include "platform/core/Timers.h"
#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class BitmapLabel;
class Button;
class ChangeNameLayer;
class ChatPopLayer;
class EnergyPanel;
class Label;
class MidasUILayer;
class Progress;
class Sprite;
struct ChatMessage;
namespace ui {
class TipsScrollView;
}

/// The heads-up bar, which the UI container holds over every screen: the player, the balances, the back button and the
/// bottom menu. It is full over the home screen and compact over the others. It reads the player's records once a
/// second, so a reply need not tell it of a new balance.
class MenuUILayer : public Layer {
public:
    /// The gold hand, while it is open.
    Handle<MidasUILayer> mMidasUILayer;

    /// In the full layout, with its energy clock running.
    MenuUILayer();

    void fun_RefreshPicOrNickName();
    void fun_Refresh();
    /// Takes the server's countdown to the next point of energy, and refreshes.
    void fun_RefreshEnergy1();
    /// Stops the energy clock and the chat ticker for good.
    void fun_StopScheduler();

    /// Moves into the full layout, and into the compact one.
    void enterAction(double seconds);
    void exitAction(double seconds);

    /// Offers energy for premium money, or else says why it can't.
    void fun_BuyEnergy();
    /// Opens the gold hand. `onClose` runs when the player closes it, unless that is to recharge.
    void show_midasUILayer(std::function<void()> onClose = {});
    /// Offers the name change: the popup is made on first need, over the bar.
    void fun_ShowChangeName();
    /// The name has been changed: the popup goes.
    void update_NicknameBack();
    /// For the buttons of the balances, the VIP button and the back button.
    void setBtnTouched(bool enabled);

    void pushTips(std::string tip);
    void pushChat(const ChatMessage& message);
    void fun_RefreshHasMsg(bool hasMsg) { effect_NewMsg->setVisible(hasMsg); }
    void show_TaskIcon(bool shown);
    void show_TransIcon(bool shown);

private:
    struct Layout;
    static const Layout kFull;
    static const Layout kCompact;

    void addPortrait(Node& head);
    void addVip(Node& head);
    void addLevel(Node& head);
    void addBalances(Node& head);
    void addCornerButtons(Node& head);
    void addBottomMenu(Node& area);
    void addChat();

    void arrange(const Layout& layout, double seconds);
    void showMark(Handle<Node>& mark, Vec2 place, bool shown);
    void show_ChatShine();
    void fun_RefreshEnergy();

    Handle<Node> headBgSprite;
    Handle<Node> mPlayerPicLayer;
    Handle<Node> mLevelLayer;
    Handle<Node> mDataLayer;
    Handle<Node> mSettingLayer;
    Handle<Node> mMenuLayer;
    Handle<Button> btnBack;
    /// Those that `setBtnTouched` switches.
    std::vector<Handle<Button>> switchable_;

    Handle<Sprite> playerSprite;
    Handle<Sprite> vipSprite;
    Handle<Progress> barExp;
    Handle<BitmapLabel> lblLevel;
    Handle<Label> lblNickname;
    Handle<Label> lblEnergyVal;
    Handle<Label> lblGold;
    Handle<Label> lblMoney;
    Handle<EnergyPanel> mEnergyShowLayer;
    Handle<ChangeNameLayer> changeNameLayer_;

    Handle<Node> effect_NewMsg;
    Handle<Node> img_TaskIcon;
    Handle<Node> img_TransIcon;
    Handle<ChatPopLayer> mChatPopLayer;
    Handle<Button> chatBtn;
    Handle<Node> main_chat;
    Handle<ui::TipsScrollView> tipsScrollView;

    // What is on display; absent before the first refresh.
    std::optional<int> mPicVal;
    std::optional<int> mVip;

    EnergyClock energyClock_;
    TimerId schedulerEnergy = TimerId::None;
};

} // namespace qm
