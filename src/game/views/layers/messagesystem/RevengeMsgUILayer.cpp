/*
 * Shows a scrolling list of messages beside a panel about the one chosen, and starts the revenge
 * from that panel. The screen copies the messages into items_, settles on a selectedId and
 * requests its detail; fun_RefreshItemDetail then passes the detail to the panel. The panel's
 * revenge button goes through two checks, challenges left and cooldown, each of which offers a
 * purchase when it fails, before the line-up picker opens. Both checks read the shared
 * ladderInfo(), whose cooldown this screen counts down between fun_enter and fun_exit.
 */
#include "game/views/layers/messagesystem/RevengeMsgUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "game/logic/MessageLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/ladder/LadderSelectUILayer.h"
#include "game/views/layers/rank/RankLineupLayer.h"
#include "game/views/public/item/FriendListScrollItem.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "game/views/public/layer/ShortageDialogs.h"
#include "game/views/public/layer/VipBuyConfirmLayer.h"
#include "game/views/public/node/DetailRows.h"
#include "platform/native/ui/Toast.h"

#include <fmt/format.h>

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kList{8, 4};
constexpr Vec2 kPanel{458, 52};
constexpr Size kPanelSize{470, 500};
constexpr Vec2 kPower{200, 180};
constexpr Vec2 kStrip{250, 390};
// The values get 470 - 120 - 24 = 326 points, which leaves 24 free at the panel's right edge.
constexpr ui::DetailColumns kDetails{.captionX = 40, .valueX = 120, .valueWidth = kPanelSize.width - 120 - 24};
constexpr double kFieldFontSize = 20;
constexpr double kCompanyY = 136;
constexpr double kSignatureY = 108;
constexpr double kSignatureWrap = 460;

/// Minutes and seconds; whole hours are left out.
std::string minutesAndSeconds(int seconds) {
    // 3725 seconds leave 125 after the whole hour, which gives 02:05.
    const int inHour = seconds % 3600;
    return fmt::format("{:02}:{:02}", inHour / 60, inHour % 60);
}

void toTopUp() {
    rootContainer().fun_Show("Gold");
}

/// The two lines of an offer, from the middle of the window, and their size.
constexpr Vec2 kOfferReason{0, 64};
constexpr Vec2 kOfferPrice{0, 16};
constexpr double kOfferFontSize = 25;

} // namespace

// The dialogs are added to the screen and not to the panel, because they are laid out by the
// middle of the design size and the panel's own offset would shift them.
MessageRevengeOperateLayer::MessageRevengeOperateLayer(MessageLogic& logic, Node& screen)
    : logic_(logic), screen_(screen) {
    setSize(kPanelSize);
    ui::createSprite({.pic = "rank_ui/teamstats_bg.png", .anchor = Anchor::bottomLeft, .parent = this});
    power_ = ui::addPowerFigure(*this, kPower).figure;
    // The detail fills in the values.
    company_ = ui::addDetailRow(*this, kDetails, zq::text("ladder_company_name"), kCompanyY);
    // The signature wraps at 460 points, or at the panel's edge where that comes first, down from its caption's top.
    ui::addDetailCaption(*this, kDetails, zq::text("ladder_membaer_sign"), kSignatureY);
    signature_ = ui::createLabel({.size = kFieldFontSize,
                                  .color = kDetails.value,
                                  .dimensions = {std::min(kSignatureWrap, kDetails.valueWidth), 0},
                                  .anchor = Anchor::topLeft,
                                  .pos = {kDetails.valueX, kSignatureY + kFieldFontSize / 2},
                                  .parent = this});
    // Both buttons share the height, the look and the sound, which plays before the action; only
    // caption, x and action differ.
    const auto addButton = [this](std::string_view key, double x, std::function<void()> onTap) {
        ui::createButton({.stem = "common/btn/a_windowbtn",
                          .font = {{.txt = zq::text(key), .size = 22, .color = COLOR::FONT4}},
                          .pos = {x, 40},
                          .parent = this},
                         onRelease([onTap = std::move(onTap)] {
                             playEffect(Effect::NormalCommit);
                             onTap();
                         }));
    };
    addButton("message.hui_fang", 130, [] { ui::pop::show(zq::text("message.closed")); });
    addButton("message.fu_chou", 340, [this] { revengeTapped(); });
    lineup_ = addAt<RankLineupLayer>(kStrip);
}

void MessageRevengeOperateLayer::fun_Refresh(const MessageRevengeInfo& message) {
    company_->setText(message.detail.companyName.empty() ? zq::text("empty.comany") : message.detail.companyName);
    signature_->setText(message.detail.signature.empty() ? zq::text("empty.sign") : message.detail.signature);
    power_->setText(std::to_string(message.detail.lineupCombat));
    // This arms the revenge button: the id is 0 until the first detail comes, and revengeTapped
    // ignores taps while it is.
    messageId_ = message.messageId;
    lineup_->refreshLineup(message.detail.lineupCard);
}

void MessageRevengeOperateLayer::revengeTapped() {
    // Nothing chosen, nothing to avenge.
    if (messageId_ == 0)
        return;
    // The second check runs only when the first has passed, so a tap opens at most one offer. The
    // purchase callbacks just send their request and do not go on to the fight themselves.
    if (revengeNumJudge() && revengeCDJudge())
        revengeFight();
}

void MessageRevengeOperateLayer::offer(std::string_view text, std::string_view priceLine, int price,
                                       std::function<void()> buy) {
    // The price is fixed when the dialog opens, but the money is read when it is confirmed, so a
    // top-up made in between counts.
    auto& dialog = screen_.add<CommonConfirmLayer>().init(text,
                                                          [price, buy = std::move(buy), this] {
                                                              if (userInfo().money < price)
                                                                  ui::offerTopUp(screen_);
                                                              else
                                                                  buy();
                                                          },
                                                          {.type = ConfirmType::OkCancel, .maskClose = false});
    // The price stands out in its own line, under the reason.
    dialog.message->setPosition(kDesignSize.center() + kOfferReason);
    ui::createRichText({.txt = priceLine,
                        .color = COLOR::FONT4,
                        .size = kOfferFontSize,
                        .pos = kDesignSize.center() + kOfferPrice,
                        .parent = &dialog});
}

bool MessageRevengeOperateLayer::revengeNumJudge() {
    const LadderMainInfo& ladder = ladderInfo();
    if (ladder.ladderTimes > 0)
        return true;
    // The price depends on how many challenges have been bought already.
    const int price = gameManager().CfgData.ladderBuy.after(ladder.ladderBuyNum);
    // offer calls this only once the money suffices, so the purchase limit is looked at after the
    // price. ladderInfo() is read afresh, since the dialog may have stood open for a while.
    offer(zq::text("revenge_num_empty_1"), ui::textOf("revenge_num_empty_2", price), price, [this] {
        // The day's purchases used up, a higher VIP level allows more.
        if (ladderInfo().ladderCanBuyTime <= 0)
            screen_.add<VipBuyConfirmLayer>().initLayer(VipAllowance::LadderChallenges, toTopUp);
        else
            logic_.fun_RevengeRecover();
    });
    return false;
}

bool MessageRevengeOperateLayer::revengeCDJudge() {
    const LadderMainInfo& ladder = ladderInfo();
    if (ladder.perCoolingTime <= 0)
        return true;
    // A fixed 0 is passed, so unlike the price of a challenge this one does not follow a count of
    // purchases.
    const int price = gameManager().CfgData.ladderReset.after(0);
    // The time left is written once, as the dialog opens, and does not tick while it is shown.
    offer(ui::textOf("revenge_cd_msg_1", minutesAndSeconds(ladder.perCoolingTime)),
          ui::textOf("revenge_cd_msg_2", price), price, [this] { logic_.fun_RevengeResetTime(); });
    return false;
}

void MessageRevengeOperateLayer::revengeFight() {
    // Copied before the picker is shown, because the picker replaces this screen and the panel's
    // member goes with it.
    const int messageId = messageId_;
    // The cast gives null when fun_Show returns nothing or another kind of layer; then no fight is
    // set up.
    auto* picker = dynamic_cast<LadderSelectUILayer*>(rootContainer().fun_Show("LadderSelect"));
    if (!picker)
        return;
    picker->setFightBtnCallback(
        // The logic outlives this screen, which the picker replaces.
        [&logic = logic_, messageId](const std::string& lineup) { logic.fun_GetRevenge(messageId, lineup); });
    picker->setLineupType(LadderSelectUILayer::Type::Attack);
    picker->initLayer();
    // The name is this screen's own id, which gives the picker its way back here.
    picker->setReturnType("msgRevenge");
}

RevengeMsgUILayer::RevengeMsgUILayer(MessageLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo({}, [this] {
        playEffect(Effect::CloseButton);
        // A screen that opened this one can leave its name in returnType; with none, the way back
        // leads to the mailbox.
        if (returnType.empty())
            logic_.fun_ToMsgMainUiLayer();
        else
            rootContainer().fun_Show(returnType);
    });
    // The part of both event names before the dot is also the name given to the list below and to
    // fun_removeListener in fun_exit. All of them have to change together.
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("RevengeMsgUILayer.create", *this,
                           [this](ui::ZoomItem& item) { fun_onScrollItemCreate(item); });
    events.fun_regListener("RevengeMsgUILayer.select", *this,
                           [this](ui::ZoomItem& item) { fun_onScrollItemSelect(item); });
    ui::addBackdrop(*this, "team_ui/team_bg.jpg");
    list_ = addAt<ScrollListLayer>(kList, "RevengeMsgUILayer", "common/scroll/a_list_bg.png", "");
    mRankOperateLayer = addAt<MessageRevengeOperateLayer>(kPanel, logic_, *this);
    // The panel and the empty text share one place. Both stay hidden until fun_RefreshItems knows
    // which of the two to show.
    mRankOperateLayer->setVisible(false);
    empty_ = ui::createLabel({.language = "revenge.empty",
                              .size = 26,
                              .color = COLOR::WHITE,
                              .stroke = 2,
                              .pos = kPanel + kPanelSize.center(),
                              .parent = this});
    empty_->setVisible(false);
}

void RevengeMsgUILayer::fun_Inited() {
    logic_.fun_GetRevengeMsg();
}

void RevengeMsgUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
    // Takes the shared cooldown down once a second, so that revengeCDJudge sees the time that has
    // passed while the screen is open.
    cooldown_ = scheduler::scheduleGlobal(
        *this, [](double) { ladderInfo().coolDown(); }, 1);
}

void RevengeMsgUILayer::fun_exit(int) {
    // The exchange leaves None in cooldown_, so the id of a stopped timer is not kept.
    scheduler::unscheduleGlobal(std::exchange(cooldown_, TimerId::None));
    fun_onExitActionWith();
    ZoomScrollListener::fun_Instance().fun_removeListener("RevengeMsgUILayer");
}

void RevengeMsgUILayer::fun_RefreshItems() {
    // The flag and the copy come before fun_initialize, because the rows are filled by
    // fun_onScrollItemCreate, which does nothing while listed_ is false and reads items_.
    listed_ = true;
    items_ = messageInfo().RevengeMsgs;
    list_->fun_initialize(static_cast<int>(items_.size()));
    mRankOperateLayer->setVisible(!items_.empty());
    empty_->setVisible(items_.empty());
    if (items_.empty())
        return;
    // The first message whose detail is already held takes precedence over the choice made while
    // the rows were built. With none, selectedId stays as it was. The detail is requested in
    // either case.
    const auto withDetail = std::ranges::find_if(items_, &MessageRevengeInfo::hasDetail);
    if (withDetail != items_.end())
        selectedId = withDetail->messageId;
    logic_.fun_GetRevengeDetailMsg(selectedId);
}

void RevengeMsgUILayer::fun_RefreshItemDetail(int messageId) {
    // The player may have chosen another row before an answer arrives; the late detail is then
    // dropped, so the panel keeps to the present choice.
    if (messageId != selectedId)
        return;
    if (const MessageRevengeInfo* held = messageInfo().getRevengeDetailMsg(messageId))
        mRankOperateLayer->fun_Refresh(*held);
}

void RevengeMsgUILayer::fun_onScrollItemCreate(ui::ZoomItem& item) {
    if (!listed_)
        return;
    // Item ids start at 1. With three messages, ids 1 to 3 show items_[0] to items_[2], and id 4
    // is marked empty.
    const bool past = item.id() > std::ssize(items_);
    item.isEmpty(past);
    if (past)
        return;
    const MessageRevengeInfo& message = items_[item.id() - 1];
    Node& row = item.addAt(item.size().center());
    row.setTag(1);
    addPlayerRow(row, message.type, message.pic, message.level, message.nickName);
    // A msgType of 1 gives the ladder's name in yellow; every other value gives the second mode's
    // name in cyan.
    const bool ladder = message.msgType == 1;
    ui::createRichText({.txt = formatText(zq::text("message.revenge.beaten"), ladder ? "255,255,0" : "0,255,255",
                                          zq::text(ladder ? "message.tian_ti_sai" : "message.yao_yao_sai")),
                        .color = COLOR::FONT5,
                        .size = 18,
                        // Outlined: the mode's yellow or cyan and the green stand on a light row.
                        .stroke = 1,
                        .anchor = Anchor::left,
                        .pos = {-70, -22},
                        .parent = &row});
    // The choice made without a tap: the message in the item at index 4 becomes the selected one
    // as its row is built. fun_RefreshItems then uses it unless a message with a held detail takes
    // its place.
    if (item.index() == 4)
        selectedId = message.messageId;
}

void RevengeMsgUILayer::fun_onScrollItemSelect(ui::ZoomItem& item) {
    // An item past the end keeps the earlier choice, whose detail is then requested again.
    if (item.id() <= std::ssize(items_))
        selectedId = items_[item.id() - 1].messageId;
    if (!items_.empty())
        logic_.fun_GetRevengeDetailMsg(selectedId);
}

} // namespace qm
