#pragma once

#include "game/views/public/layer/CardBook.h"

#include <functional>

namespace qm {

class Button;
class Sprite;
class EditBox;
struct FriendInfo;

/// The mark of friend requests that wait: a looping animation that hops in place. Null when its frames are missing.
Sprite* addNewRequestMark(Node& parent, Vec2 place);

/// The book over the friend screen where the player answers friend requests and invites new friends: a requests tab
/// (agree, ignore, the friend limit) and an add tab (invite, new recommendations, a search by name), over two pages of
/// four players. A tap beside the book closes it, unless it was opened while the player has no friends.
class FriendOperateLayer : public CardBook {
public:
    static constexpr int kRequests = 2;
    static constexpr int kAdd = 3;
    /// Says whether a cell of this player may be ticked (true) or unticked (false); the friend screen's rule.
    using TickRule = std::function<bool(const FriendInfo& player, bool ticking)>;

    /// Whether a tap beside the book closes it.
    bool closeEnable = true;
    int OperateType = kRequests;

    explicit FriendOperateLayer(TickRule rule);

    void switch_To(int tab);
    /// Neither tab can be tapped any more: the requests tab looks disabled, the add tab chosen.
    void lockTabs();
    /// Shows a list from its first page; the ticks are forgotten, and so the buttons that act on them are dimmed.
    void updata_Content(const std::vector<FriendInfo>& list);
    void enableAnswers(bool enabled);
    void enableApply(bool enabled);
    void fun_close();

private:
    void touchedOutside() override;
    bool tapped(CardBookItem& cell);
    void addTabs();
    void addRequestsView();
    void addAddView();
    void search();

    TickRule rule_;
    std::vector<FriendInfo> shown_;
    Handle<Button> btn_FriendQuest;
    Handle<Button> btn_FriendAdd;
    Handle<Sprite> hasnew;
    Handle<Node> quest_Layer;
    Handle<Node> add_Layer;
    Handle<Button> btn_FriendAgree;
    Handle<Button> btn_FriendIgnore;
    Handle<Button> btn_FriendInvite;
    Handle<EditBox> EditName;
};

} // namespace qm
