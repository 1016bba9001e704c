#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/data/message/MessageMainInfo.h"
#include "platform/core/Timers.h"

namespace qm {

class BitmapLabel;
class Label;
class MessageLogic;
class RankLineupLayer;
class ScrollListLayer;

namespace ui {
class ZoomItem;
}

/// The rival of the message chosen: his power, company, signature and line-up, and the revenge that the ladder's
/// challenges pay for.
class MessageRevengeOperateLayer : public Node {
public:
    MessageRevengeOperateLayer(MessageLogic& logic, Node& screen);

    void fun_Refresh(const MessageRevengeInfo& message);
    /// True when a challenge is left; else offers one for money and gives false.
    bool revengeNumJudge();
    /// True when no cooldown runs; else offers its end for money and gives false.
    bool revengeCDJudge();
    /// The ladder's picker of the attack, whose fight is the revenge of the message shown.
    void revengeFight();

private:
    void revengeTapped();
    /// Says why, asks to pay `price` (its line in the rich-text markup), and calls `buy` with enough money; else
    /// offers a top-up.
    void offer(std::string_view text, std::string_view priceLine, int price, std::function<void()> buy);

    MessageLogic& logic_;
    Node& screen_;
    int messageId_ = 0;
    Handle<BitmapLabel> power_;
    Handle<Label> company_;
    Handle<Label> signature_;
    Handle<RankLineupLayer> lineup_;
};

/// The fights in which others beat the player, each a rival to avenge.
class RevengeMsgUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "msgRevenge", .initsOnce = true};

    /// The message chosen; -1 until one is.
    int selectedId = -1;
    Handle<MessageRevengeOperateLayer> mRankOperateLayer;

    explicit RevengeMsgUILayer(MessageLogic& logic);

    /// Asks for the list.
    void fun_Inited() override;
    void fun_RefreshItems();
    /// Shows the message chosen, if its detail is held.
    void fun_RefreshItemDetail(int messageId);

    bool revengeNumJudge() { return mRankOperateLayer->revengeNumJudge(); }
    bool revengeCDJudge() { return mRankOperateLayer->revengeCDJudge(); }
    void revengeFight() { mRankOperateLayer->revengeFight(); }

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void fun_onScrollItemCreate(ui::ZoomItem& item);
    void fun_onScrollItemSelect(ui::ZoomItem& item);

    MessageLogic& logic_;
    std::vector<MessageRevengeInfo> items_;
    bool listed_ = false;
    Handle<ScrollListLayer> list_;
    /// Stands in the panel's place while no rival waits.
    Handle<Label> empty_;
    TimerId cooldown_ = TimerId::None;
};

} // namespace qm
