/*
 * Shows the friends' gift messages as a list with one of them in detail, and sends the order to
 * collect it. The screen asks `MessageLogic` for data and draws nothing from the request itself:
 * `fun_RefreshItems` and `fun_RefreshItemDetail` do that from `messageInfo()` once the data is
 * there. The screen keeps its own copy of the list, by which the row handlers find their message,
 * while the bar counts straight from the mailbox. A detail has to be shown before the bar's
 * buttons send anything, since only that sets `selectedId`.
 */
#include "game/views/layers/messagesystem/FriendMsgUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/logic/MessageLogic.h"
#include "game/views/public/item/FriendListScrollItem.h"
#include "game/views/public/item/PriceItem.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "platform/engine/widgets/Button.h"
#include "util/Format.h"

namespace qm {
namespace {

constexpr Vec2 kList{8, 4};
constexpr Vec2 kDetail{418, 122};
constexpr Size kDetailSize{534, 450};
// The bar is placed by its middle, and 685 is the middle of the detail panel above it: 418 + 534 /
// 2. Its upper edge, at 58 + 50 = 108, leaves a gap of 14 below the panel.
constexpr Vec2 kBar{685, 58};
constexpr Vec2 kCard{140, 250};
/// On the bar, from its middle: the two buttons share what the count leaves of it.
constexpr Vec2 kCollect{-12, 0};
constexpr Vec2 kCollectAndGive{158, 0};
constexpr double kColumn = 276;
/// The messages that the bar counts against.
constexpr int kShownLimit = 100;

} // namespace

// Each button holds its own copy of `onCollect`, since the parameter is gone once the constructor
// returns. The count's starting text is replaced by the update at the end.
FriendMsgButtonUILayer::FriendMsgButtonUILayer(std::function<void(int)> onCollect) {
    ui::createNineSlice({.pic = "common/scroll/herolist_option.png", .size = {534, 100}, .parent = this});
    count_ = addAt<PriceItem>({-170, 0}, PriceParams{.priceType = PriceType::Word,
                                                     .price = "0/100",
                                                     .priceTypeString = zq::text("message.count"),
                                                     .priceTypeStringColor = COLOR::WHITE,
                                                     .lblType = PriceParams::Lettering::Plain,
                                                     .lblColor = COLOR::WHITE});
    get_ = ui::createButton({.norPic = "common/btn/a_windowbtn_n.png",
                             .selPic = "common/btn/a_windowbtn_s.png",
                             .font = {{.txt = zq::text("lchar_shou_qu"), .size = 30, .color = COLOR::FONT4}},
                             .pos = kCollect,
                             .scale = 0.7,
                             .parent = this},
                            onRelease([onCollect] {
                                playEffect(Effect::NormalCommit);
                                onCollect(0);
                            }));
    sendBack_ =
        ui::createButton({.norPic = "friendsui/rc_btn_n.png",
                          .selPic = "friendsui/rc_btn_s.png",
                          .disPic = "friendsui/rc_btn_d.png",
                          .font = {{.txt = zq::text("lchar_shou_qu_bing_hui_zeng"), .size = 22, .color = COLOR::FONT4}},
                          .pos = kCollectAndGive,
                          .parent = this},
                         onRelease([onCollect] {
                             playEffect(Effect::NormalCommit);
                             onCollect(1);
                         }));
    update_OperateBtnType();
}

// Reads the mailbox, not the screen's copy, so call it again whenever the messages may have
// changed. The limit only fills the text: nothing here holds the count to it.
void FriendMsgButtonUILayer::update_OperateBtnType() {
    const int held = static_cast<int>(messageInfo().FriendMsgs.size());
    count_->setString(formatText("%d/%d", held, kShownLimit));
    get_->setVisible(held > 0);
    sendBack_->setVisible(held > 0);
}

FriendMsgDetailLayer::FriendMsgDetailLayer() {
    setSize(kDetailSize);
    ui::createNineSlice(
        {.pic = "friendsui/info_bg.png", .size = kDetailSize, .anchor = Anchor::bottomLeft, .parent = this});
    empty_ = ui::createLabel({.txt = zq::text("message.friend.empty"),
                              .size = 24,
                              .color = COLOR::FONT5,
                              .pos = kDetailSize.center(),
                              .parent = this});
    // Both the notice and the content start hidden, so the panel is blank until it is known
    // whether there is a message. From then on `fun_Refresh` and `clear` show exactly one of them.
    empty_->setVisible(false);
    content_ = add();
    content_->setVisible(false);
    name_ = ui::createLabel({.txt = "--",
                             .size = 22,
                             .color = COLOR::FONT1,
                             .maxWidth = 160,
                             .anchor = Anchor::left,
                             .pos = {kColumn, 414},
                             .parent = content_.get()});
    ui::createSprite({.pic = "top_ui/vipicon_bg.png", .pos = {486, 414}, .parent = content_.get()});
    vip_ = ui::createSprite({.pic = "vip_ui/s_vip_0.png", .pos = {486, 414}, .scale = 0.5, .parent = content_.get()});
    received_ = addProp(zq::text("lchar_hao_you_zeng_li") + "：", 372);
    wished_ = addProp(zq::text("lchar_hao_you_xu_yao") + "：", 232);
    given_ = ui::createLabel({.txt = zq::text("message.gifts.blank"),
                              .size = 20,
                              .color = COLOR::FONT1,
                              .pos = {140, 34},
                              .parent = content_.get()});
}

// Everything is placed from the heading's height. With `top` at 372 the icon's middle is at (312,
// 312), the name starts at (356, 334) and the remark hangs from (356, 320). The parts go into
// `content_`, which must exist by now and hides them all at once.
FriendMsgDetailLayer::PropView FriendMsgDetailLayer::addProp(std::string_view heading, double top) {
    ui::createLabel({.txt = heading,
                     .size = 18,
                     .color = COLOR::FONT5,
                     .anchor = Anchor::left,
                     .pos = {kColumn, top},
                     .parent = content_.get()});
    const Vec2 icon{kColumn + 36, top - 60};
    ui::createSprite({.pic = "bag_ui/samplebox_bg.jpg", .pos = icon, .scale = 0.6, .parent = content_.get()});
    PropView view;
    view.icon = ui::createSprite({.pic = "props/1.png", .pos = icon, .scale = 0.6, .parent = content_.get()});
    view.name = ui::createLabel({.txt = "--",
                                 .size = 18,
                                 .color = COLOR::FONT1,
                                 .maxWidth = 170,
                                 .anchor = Anchor::left,
                                 .pos = {icon.x + 44, icon.y + 22},
                                 .parent = content_.get()});
    view.remark = ui::createLabel({.txt = "--",
                                   .size = 16,
                                   .color = COLOR::FONT3,
                                   .dimensions = {125, 0},
                                   .anchor = Anchor::topLeft,
                                   .pos = {icon.x + 44, icon.y + 8},
                                   .parent = content_.get()});
    return view;
}

// With no prop the icon is hidden, the name becomes dashes and the remark is emptied, so nothing
// of the message shown before stays behind. The box behind the icon remains.
void FriendMsgDetailLayer::showProp(PropView& view, const PropsRow* props) {
    view.icon->setVisible(props != nullptr);
    if (props)
        view.icon->setPicture(formatText("props/%d.png", props->pic));
    view.name->setText(props ? props->name : "--");
    view.remark->setText(props ? props->remark : "");
}

void FriendMsgDetailLayer::fun_Refresh(const MessageFriendInfo& message) {
    content_->setVisible(true);
    empty_->setVisible(false);
    // The card is made with the first message and then reused, so its scale and experience bar are
    // set up only once.
    if (!card_) {
        card_ = content_->addAt<CardSpriteDetial>(kCard);
        card_->setScale(0.85);
        card_->init_Exp();
        card_->show_Exp(100);
    }
    // A sender without leader data hides the card but keeps it for the next message.
    card_->setVisible(message.leaderInfo.has_value());
    if (message.leaderInfo)
        card_->fun_Refresh(*message.leaderInfo);
    name_->setText(message.name);
    vip_->setPicture(formatText("vip_ui/s_vip_%d.png", message.viplevel));
    showProp(received_, message.propsInfo);
    showProp(wished_, message.needGiftInfo);
    // These two numbers belong to the whole mailbox, not to the message shown.
    const MessageMainInfo& mail = messageInfo();
    given_->setText(ui::textOf("message.gifts", mail.helperNum, mail.helperMaxNum));
}

void FriendMsgDetailLayer::clear() {
    content_->setVisible(false);
    empty_->setVisible(true);
}

FriendMsgUILayer::FriendMsgUILayer(MessageLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo({}, [this] {
        playEffect(Effect::CloseButton);
        logic_.fun_ToMsgMainUiLayer();
    });
    // The names begin with the "FriendMsgs" that the list is given below, which ties its rows to
    // these handlers. They are registered before the list is made, and `fun_exit` gives them up
    // under the same word.
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("FriendMsgs.create", *this, [this](ui::ZoomItem& item) { fun_onScrollItemCreate(item); });
    events.fun_regListener("FriendMsgs.select", *this, [this](ui::ZoomItem& item) { fun_onScrollItemSelect(item); });
    ui::addBackdrop(*this, "train_ui/bg2.jpg");
    list_ = addAt<ScrollListLayer>(kList, "FriendMsgs", "common/scroll/a_list_bg.png", "");
    detail_ = addAt<FriendMsgDetailLayer>(kDetail);
    buttons_ = addAt<FriendMsgButtonUILayer>(kBar, [this](int giveBack) { fun_SendFriendmsg(giveBack); });
}

void FriendMsgUILayer::fun_Inited() {
    logic_.fun_GetFriendMsg();
}

void FriendMsgUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
}

void FriendMsgUILayer::fun_exit(int) {
    fun_onExitActionWith();
    ZoomScrollListener::fun_Instance().fun_removeListener("FriendMsgs");
}

void FriendMsgUILayer::fun_RefreshItems() {
    // The copy comes before the list is set up, because the row handler reads `items_`. With
    // messages at hand the first one's detail is requested, and the panel changes only when
    // `fun_RefreshItemDetail` is called for it.
    items_ = messageInfo().FriendMsgs;
    list_->fun_initialize(static_cast<int>(items_.size()));
    if (items_.empty())
        detail_->clear();
    else
        logic_.fun_GetFriendDetailMsg(items_.front().id);
    buttons_->update_OperateBtnType();
}

void FriendMsgUILayer::fun_onScrollItemCreate(ui::ZoomItem& item) {
    // Row numbers start at 1: with three messages, rows 1 to 3 show `items_[0]` to `items_[2]`,
    // and row 4 is marked empty and left bare.
    const bool past = item.id() > std::ssize(items_);
    item.isEmpty(past);
    if (past)
        return;
    const MessageFriendInfo& message = items_[item.id() - 1];
    // The row's origin is the item's middle, so the offsets below count from there.
    Node& row = item.addAt(item.size().center());
    addPlayerRow(row, message.cardType, message.pic, message.level, message.name);
    ui::createLabel({.txt = zq::text("lchar_shang_ci_deng_lu") + message.lastTime,
                     .size = 18,
                     .color = COLOR::FONT5,
                     .maxWidth = 240,
                     .anchor = Anchor::left,
                     .pos = {-70, -22},
                     .parent = &row});
}

void FriendMsgUILayer::fun_onScrollItemSelect(ui::ZoomItem& item) {
    // A tap on an empty row past the last message asks for nothing.
    if (item.id() <= std::ssize(items_))
        logic_.fun_GetFriendDetailMsg(items_[item.id() - 1].id);
}

// The message must be in both lists. If it has left either one by the time its detail comes, the
// panel and the selection stay as they are. Otherwise the fuller record replaces the copy in
// `items_`, and `selectedId` changes together with what the player sees.
void FriendMsgUILayer::fun_RefreshItemDetail(int messageId) {
    const auto found = std::ranges::find(items_, messageId, &MessageFriendInfo::id);
    const auto held = std::ranges::find(messageInfo().FriendMsgs, messageId, &MessageFriendInfo::id);
    if (found == items_.end() || held == messageInfo().FriendMsgs.end())
        return;
    *found = *held;
    selectedId = messageId;
    detail_->fun_Refresh(*found);
    buttons_->update_OperateBtnType();
}

void FriendMsgUILayer::fun_SendFriendmsg(int giveBack) {
    // Both tests are needed: `selectedId` is -1 until a first detail shows, but it keeps its last
    // value when the list becomes empty.
    if (!items_.empty() && selectedId != -1)
        logic_.fun_SendFriendmsg(giveBack, selectedId);
}

} // namespace qm
