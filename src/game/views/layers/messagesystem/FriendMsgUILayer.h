#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/message/MessageMainInfo.h"

namespace qm {

class Button;
class CardSpriteDetial;
class Label;
class MessageLogic;
class PriceItem;
class Sprite;
class ScrollListLayer;

namespace ui {
class ZoomItem;
}

/// The bar under the friends' gifts: how many wait, and the buttons that collect the one shown, with or without a gift
/// given back.
class FriendMsgButtonUILayer : public Node {
public:
    /// Hears 0 to collect and 1 to collect and give back.
    explicit FriendMsgButtonUILayer(std::function<void(int giveBack)> onCollect);

    /// The count, and the buttons only while there is a message.
    void update_OperateBtnType();

private:
    Handle<PriceItem> count_;
    Handle<Button> get_;
    Handle<Button> sendBack_;
};

/// The message shown: its sender with his leader card, the gift that he sent and the one that he wishes for, and the
/// gifts given back today.
class FriendMsgDetailLayer : public Node {
public:
    FriendMsgDetailLayer();

    void fun_Refresh(const MessageFriendInfo& message);
    /// Hides all but the panel itself and a word that no gift waits.
    void clear();

private:
    /// A prop under its heading: icon, name and description.
    struct PropView {
        Handle<Sprite> icon;
        Handle<Label> name;
        Handle<Label> remark;
    };

    PropView addProp(std::string_view heading, double top);
    static void showProp(PropView& view, const PropsRow* props);

    Handle<Label> empty_;
    Handle<Node> content_;
    Handle<CardSpriteDetial> card_;
    Handle<Label> name_;
    Handle<Sprite> vip_;
    PropView received_;
    PropView wished_;
    Handle<Label> given_;
};

/// The friends' gifts: the list of senders, the one chosen in detail, and the bar that collects.
class FriendMsgUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "msgFriend", .initsOnce = true};

    /// The message whose detail shows; -1 until one does.
    int selectedId = -1;

    explicit FriendMsgUILayer(MessageLogic& logic);

    /// Asks for the list, which the mailbox may answer from the one it holds.
    void fun_Inited() override;
    void fun_RefreshItems();
    void fun_RefreshItemDetail(int messageId);
    void fun_SendFriendmsg(int giveBack);

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void fun_onScrollItemCreate(ui::ZoomItem& item);
    void fun_onScrollItemSelect(ui::ZoomItem& item);

    MessageLogic& logic_;
    std::vector<MessageFriendInfo> items_;
    Handle<ScrollListLayer> list_;
    Handle<FriendMsgDetailLayer> detail_;
    Handle<FriendMsgButtonUILayer> buttons_;
};

} // namespace qm
