#pragma once

#include "frame/base/BaseLayer.h"
#include "game/data/friend/FriendMainInfo.h"

namespace qm {

class AskBox;
class AskPropsLayer;
class Button;
class Sprite;
class FriendLogic;
class FriendOperateLayer;
class PlayerInfoLayer;
class PriceItem;
class ScrollListLayer;
struct FriendInfo;
struct PropsRow;

namespace ui {
class ZoomItem;
}

/// The friend screen's bar: the book of requests with its mark, the player's own wish with the way to change it, and
/// the chat, delete and gift buttons that act on the chosen friend.
class FriendButtonsLayer : public Node {
public:
    Handle<Node> BottomLayer;
    Handle<Sprite> hasnew;
    Handle<AskBox> askBox;
    Handle<AskPropsLayer> askPropsLayer;
    Handle<Button> btn_send;
    /// The unlock level of the wish last chosen in the picker.
    int LimitLevel = 0;

    FriendButtonsLayer(FriendLogic& logic, std::function<void()> openBook);

    /// Slides the bottom strip to a height; at 0 it is in its place.
    void fun_BottomLayerMoveAction(double seconds, double y);
    void updata_AskBox(const PropsRow& props, int level);
    /// A friend below the level of the wish last chosen empties the wish box.
    void update_FriendMember(const FriendInfo& friendInfo);
    /// False hides the mark of new requests; true leaves it as it is.
    void exist_NewRequest(bool exists);
    /// Dimmed and labelled as given for a friend who had today's gift.
    void showGiftGiven(bool given);

private:
    void changeWish();
    void askToDelete();

    FriendLogic& logic_;
};

/// The friends: their list in the chosen order on the left, the chosen friend's detail on the right and the bar along
/// the foot. With no friends, the operate panel stands over it in place of the list.
class FriendUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Friend", .nullIfCurrent = true};

    Handle<FriendOperateLayer> friendOperateLayer;
    bool mainViewVisible = false;

    /// The main view is hidden until the first list, unless `showMain`.
    FriendUILayer(FriendLogic& logic, bool showMain);

    void hideMainView();
    void showMainView();
    /// The friends anew, in the chosen order, the first of them chosen.
    void update_FriendList();
    void update_FriendPlayerInfo(int memberId);
    void updata_SendBtn();
    void updateCount();
    /// The player's own wish in the wish box, if it is one of the wishable gifts.
    void showOwnWish();
    void refreshGiftCount();
    /// A new operate panel, in place of the one that was open.
    FriendOperateLayer& show_FriendOperateLayer();

private:
    void showMainViewParts(bool shown);
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void fun_onScrollItemCreate(ui::ZoomItem& item);
    void fun_onScrollItemSelect(ui::ZoomItem& item);
    void openSortPicker();
    bool mayTick(const FriendInfo& player, bool ticking) const;

    FriendLogic& logic_;
    /// The friends as the list shows them, copied so that a new list reply can't pull them away.
    std::vector<FriendInfo> mFriendData;
    /// The friend whose detail shows; 0 for none.
    int mSelectFriend = 0;
    Handle<PlayerInfoLayer> playerInfoLayer_;
    Handle<ScrollListLayer> m_cardsScrollList;
    Handle<PriceItem> lblNumIndex;
    Handle<FriendButtonsLayer> friendButtonsLayer;
};

} // namespace qm
