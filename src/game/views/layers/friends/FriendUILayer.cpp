/*
 * Joins the friend screen's scrolling list, the detail of the chosen friend and the bar of
 * actions, and keeps them in step with FriendLogic. update_FriendList() copies the sorted friends
 * into mFriendData, rebuilds the list and chooses the first. Choosing a friend stores a position
 * in the logic and asks for the detail, which update_FriendPlayerInfo() then shows. List positions
 * count from 1 and mFriendData from 0, so each lookup takes 1 off. The request book and the sort
 * picker open above the screen and report back through callbacks.
 */
#include "game/views/layers/friends/FriendUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/FriendLogic.h"
#include "game/views/layers/friends/AskPropsLayer.h"
#include "game/views/layers/friends/FriendOperateLayer.h"
#include "game/views/layers/friends/PlayerInfoLayer.h"
#include "game/views/public/item/FriendListScrollItem.h"
#include "game/views/public/item/PriceItem.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "game/views/public/layer/SortPicker.h"
#include "platform/engine/widgets/Button.h"
#include "platform/native/ui/Toast.h"
#include "rules/tables/StaticData.h"

namespace qm {
namespace {

constexpr Vec2 kList{8, 4};
constexpr Vec2 kDetail{418, 168};
// Wholly within the book of the operate panel, which leaves no edge of it in sight.
constexpr Vec2 kCount{820, 196};
// How far the moving parts start from their places: the bottom bar and the sort bar below, the
// count above.
constexpr double kRise = 100;
constexpr double kButtonsY = 136;
constexpr double kStripY = 52;
constexpr Vec2 kBook{480, kStripY};
constexpr Vec2 kAskBox{664, kStripY};
constexpr Vec2 kChange{878, kStripY};
constexpr Vec2 kSortPanel{480, 320};
constexpr Size kSortView{250, 300};
/// A touch on the sort picker's list that moves less than this is a tap.
constexpr double kSortTapDistance = 35;

int friendLimitOfPlayer() {
    const PlayerLevelRow* row = staticData().PlayerLevelData.find(userInfo().level);
    // A limit of 0, for a level without a row, makes mayTick() refuse every tick on the requests
    // tab.
    return row ? row->friendLimit : 0;
}

Button& addActionButton(Node& parent, std::string_view key, Vec2 place, double scale, std::function<void()> onTap) {
    return ui::createButton({.stem = "common/btn/a_windowbtn",
                             .font = {{.txt = zq::text(key), .size = 30, .color = COLOR::FONT4}},
                             .pos = place,
                             .scale = scale,
                             .parent = &parent},
                            onRelease([onTap = std::move(onTap)] {
                                playEffect(Effect::NormalCommit);
                                onTap();
                            }));
}

} // namespace

FriendButtonsLayer::FriendButtonsLayer(FriendLogic& logic, std::function<void()> openBook) : logic_(logic) {
    addActionButton(*this, "lchar_si_liao", {545, kButtonsY}, 0.75, [this] { logic_.fun_GotoChat(); });
    addActionButton(*this, "lchar_shan_chu", {685, kButtonsY}, 0.75, [this] { askToDelete(); });
    btn_send = addActionButton(*this, "lchar_zeng_song", {825, kButtonsY}, 0.75,
                               [this] { logic_.fun_Send_FriendSendGifts(); });

    // Only what is put on this node slides in with the bar; the three buttons above are children
    // of the layer itself and stand still.
    BottomLayer = addAt({0, -kRise});
    ui::createSprite({.pic = "friendsui/bottom_bg.png", .pos = {685, kStripY}, .parent = BottomLayer.get()});
    ui::createButton({.norPic = "friendsui/book.png", .pos = kBook, .parent = BottomLayer.get()},
                     onRelease([openBook = std::move(openBook)] {
                         playEffect(Effect::NormalCommit);
                         openBook();
                     }));
    // May be null when the frames are missing, so later uses check it.
    hasnew = addNewRequestMark(*BottomLayer, kBook + Vec2{46, 22});
    askBox = BottomLayer->addAt<AskBox>(kAskBox);
    addActionButton(*BottomLayer, "lchar_geng_huan", kChange, 0.6, [this] { changeWish(); });
}

void FriendButtonsLayer::fun_BottomLayerMoveAction(double seconds, double y) {
    // The y is a position and not a step, so 0 brings the bar to rest wherever it was.
    BottomLayer->run(act::moveTo(seconds, {0, y}));
}

void FriendButtonsLayer::updata_AskBox(const PropsRow& props, int level) {
    // The level that the gift calls for is kept, so that update_FriendMember() can compare it with
    // each friend shown.
    LimitLevel = level;
    askBox->Init(props);
}

void FriendButtonsLayer::update_FriendMember(const FriendInfo& friendInfo) {
    // With a gift of level 30 a friend of level 25 empties the box, while one of exactly 30 leaves
    // it alone.
    if (friendInfo.level < LimitLevel)
        askBox->Init();
}

void FriendButtonsLayer::exist_NewRequest(bool exists) {
    // Only hides the mark; a call with true leaves it as it is. Its parent is the hopping node, so
    // that is what gets hidden.
    if (!exists && hasnew)
        hasnew->parent()->setVisible(false);
}

void FriendButtonsLayer::showGiftGiven(bool given) {
    // Once the gift is given the button is dead, dimmed and renamed; for a friend still without
    // one, all three are put back.
    btn_send->setEnabled(!given);
    btn_send->setBright(!given);
    btn_send->lbl->setText(zq::text(given ? "lchar_yi_zeng_song" : "lchar_zeng_song"));
}

void FriendButtonsLayer::changeWish() {
    // The choices first: the picker scrolls by how many there are.
    friendInfo().parse_AskGiftInfo();
    // Built on the first use and kept, since the picker only hides itself. The init() below
    // refills it each time.
    if (!askPropsLayer) {
        // Over the whole screen, which this bar's parent covers.
        askPropsLayer = add<AskPropsLayer>([this](const AskGiftInfo& gift) {
            // The box shows the new wish at once, before the request is sent.
            updata_AskBox(*gift.PropsInfo, gift.playerLevel);
            logic_.fun_Send_FriendNeedGifts(gift.PropsInfo->sysId);
        });
        askPropsLayer->setZOrder(10);
    }
    const FriendInfo* chosen = logic_.selectedFriend();
    // Without a chosen friend the level passed is 0.
    askPropsLayer->init(chosen ? chosen->level : 0);
    askPropsLayer->setVisible(true);
}

void FriendButtonsLayer::askToDelete() {
    // The deletion is sent only from the dialog's confirm callback, never from the button itself.
    add<CommonConfirmLayer>()
        .init(zq::text("lchar_zhen_de_yao_shan_chu_hao_you_ma"), [this] { logic_.fun_Send_FriendDelete(); },
              {.type = ConfirmType::OkCancel, .maskClose = false, .btnOkText = zq::text("lchar_shan_chu")})
        .setZOrder(10);
}

FriendUILayer::FriendUILayer(FriendLogic& logic, bool showMain) : BaseLayer(kScreen), logic_(logic) {
    returnTo("Main");
    ui::addBackdrop(*this, "main_ui/bg_1.jpg");
    playerInfoLayer_ = addAt<PlayerInfoLayer>(kDetail);

    // The event names begin with the name given to the list below, "friend". The listeners are in
    // place before that list is built.
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("friend.create", *this, [this](ui::ZoomItem& item) { fun_onScrollItemCreate(item); });
    events.fun_regListener("friend.select", *this, [this](ui::ZoomItem& item) { fun_onScrollItemSelect(item); });
    // A click has nothing to do here; choosing a friend goes through the select event.
    events.fun_regListener("friend.click", *this, [](ui::ZoomItem&) {});
    m_cardsScrollList = addAt<ScrollListLayer>(kList, "friend", "common/scroll/a_list_bg.png", "");
    m_cardsScrollList->fun_initSort(onRelease([this] { openSortPicker(); }));
    m_cardsScrollList->fun_setClickMovePix(15);
    // The list's own counter is hidden, because this screen shows its own count of friends against
    // the limit.
    m_cardsScrollList->countBg->setVisible(false);
    m_cardsScrollList->lblNumIndex->setVisible(false);
    // A move in 0 seconds sets the starting place, from which fun_enter() slides the bar up.
    m_cardsScrollList->fun_SortLayerMoveAction(0, -kRise);

    lblNumIndex = addAt<PriceItem>(kCount + Vec2{0, kRise}, PriceParams{.priceType = PriceType::Word,
                                                                        .price = "0/0",
                                                                        .priceTypeString = zq::text("friend.count"),
                                                                        .priceTypeStringColor = COLOR::WHITE,
                                                                        .lblType = PriceParams::Lettering::Plain,
                                                                        .lblColor = COLOR::WHITE});
    // The book is opened before its list is asked for, so a panel is there to take the reply.
    friendButtonsLayer = add<FriendButtonsLayer>(logic_, [this] {
        show_FriendOperateLayer();
        logic_.fun_Send_FriendList(FriendListType::Requests);
    });
    updateCount();
    showMain ? showMainView() : hideMainView();
}

void FriendUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
    // The sort bar, the bottom bar and the count all take the same half second to reach their
    // places.
    m_cardsScrollList->fun_SortLayerMoveAction(0.5, 0);
    friendButtonsLayer->fun_BottomLayerMoveAction(0.5, 0);
    lblNumIndex->run(act::moveTo(0.5, kCount));
}

void FriendUILayer::fun_exit(int) {
    fun_onExitActionWith();
    ZoomScrollListener::fun_Instance().fun_removeListener("friend");
    // "friendsort" is the list of the sort picker that openSortPicker() adds.
    ZoomScrollListener::fun_Instance().fun_removeListener("friendsort");
}

void FriendUILayer::hideMainView() {
    showMainViewParts(false);
}

void FriendUILayer::showMainView() {
    showMainViewParts(true);
}

/// The list, the detail of the one chosen, and the buttons under them. The count of friends stays.
void FriendUILayer::showMainViewParts(bool shown) {
    mainViewVisible = shown;
    for (Node* part : {static_cast<Node*>(playerInfoLayer_.get()), static_cast<Node*>(m_cardsScrollList.get()),
                       static_cast<Node*>(friendButtonsLayer.get())})
        part->setVisible(shown);
}

void FriendUILayer::update_FriendList() {
    // Filled before fun_initialize(), as the cells made for the list read mFriendData by position.
    // These are copies, so a later change in the friend state shows only after another call.
    mFriendData.clear();
    for (const FriendInfo* sorted : friendInfo().get_SortFriendData(logic_.mSelectedSortTag))
        mFriendData.push_back(*sorted);
    m_cardsScrollList->fun_initialize(static_cast<int>(mFriendData.size()));
    if (friendInfo().hasNewRequest == 0)
        friendButtonsLayer->exist_NewRequest(false);
    updateCount();
    // The first friend is chosen without a touch: the list's index, the logic's index and the
    // request for the detail must all name the same one.
    if (!mFriendData.empty()) {
        m_cardsScrollList->fun_indexChange(1);
        logic_.selectedIndex = 1;
        logic_.fun_Send_FriendDetial(mFriendData.front().memberId);
    }
}

void FriendUILayer::fun_onScrollItemCreate(ui::ZoomItem& item) {
    // With three friends, position 3 shows mFriendData[2] and position 4 is left blank.
    const bool past = item.id() > std::ssize(mFriendData);
    item.isEmpty(past);
    if (!past)
        item.addAt<FriendListScrollItem>(item.size().center(), mFriendData[item.id() - 1]);
}

void FriendUILayer::fun_onScrollItemSelect(ui::ZoomItem& item) {
    playEffect(Effect::Scroll);
    // A blank position makes the scroll sound but leaves the last choice in force.
    if (item.id() > std::ssize(mFriendData))
        return;
    m_cardsScrollList->fun_indexChange(item.id());
    logic_.selectedIndex = item.id();
    logic_.fun_Send_FriendDetial(mFriendData[item.id() - 1].memberId);
}

void FriendUILayer::update_FriendPlayerInfo(int memberId) {
    const FriendInfo* found = friendInfo().getFriendDetail(memberId);
    // A friend no longer known changes nothing, so the detail shown before stays.
    if (!found)
        return;
    mSelectFriend = memberId;
    playerInfoLayer_->update_PlayerInfoLayer(found);
    friendButtonsLayer->update_FriendMember(*found);
}

void FriendUILayer::updata_SendBtn() {
    // Without a chosen friend the button keeps its last state.
    if (const FriendInfo* chosen = logic_.selectedFriend())
        friendButtonsLayer->showGiftGiven(chosen->hasSend == 1);
}

void FriendUILayer::updateCount() {
    lblNumIndex->setString(formatText("%d/%d", std::ssize(friendInfo().Friends), friendLimitOfPlayer()));
}

void FriendUILayer::showOwnWish() {
    const FriendMainInfo& friends = friendInfo();
    if (const AskGiftInfo* wish = friends.askGiftOf(friends.needGiftId))
        friendButtonsLayer->askBox->Init(*wish->PropsInfo);
}

void FriendUILayer::refreshGiftCount() {
    playerInfoLayer_->update_PlayerInfoLayer();
}

// Keeps the friends plus the ticked requests within the player's limit. With a limit of 30, 28
// friends and one tick, another is allowed (1 + 1 + 28 = 30), and the next is refused with a
// message (31). Unticking is always allowed, and so are ticks on the add tab.
bool FriendUILayer::mayTick(const FriendInfo&, bool ticking) const {
    if (ticking && friendOperateLayer && friendOperateLayer->OperateType == FriendOperateLayer::kRequests &&
        std::ssize(logic_.selectedMemberIds) + 1 + std::ssize(friendInfo().Friends) > friendLimitOfPlayer()) {
        ui::pop::show(zq::text("friend_num_full"));
        return false;
    }
    return true;
}

FriendOperateLayer& FriendUILayer::show_FriendOperateLayer() {
    // An open book is removed first, so there is at most one, and it starts with no ticks.
    removeNode(friendOperateLayer);
    FriendOperateLayer& panel =
        add<FriendOperateLayer>([this](const FriendInfo& player, bool ticking) { return mayTick(player, ticking); });
    // Above the wish picker and the delete dialog, which stand at 10.
    panel.setZOrder(20);
    friendOperateLayer = panel;
    return panel;
}

void FriendUILayer::openSortPicker() {
    playEffect(Effect::ChangeTag);
    SortPicker::Options options{
        .list = "friendsort",
        .names = {zq::text("friend.sort.time"), zq::text("friend.sort.level"), zq::text("friend.sort.power")},
        .first = logic_.mSelectedSortTag,
        .layout = {kSortView, {250, 59}, 9, 7, 5, {}},
        .once = true,
        .panel = "train_ui/a_filter_bg.png",
        .panelPlace = kSortPanel,
        .listCorner = kSortPanel - kSortView.center(),
        .frame = "train_ui/a_filter_s.png",
        .tapDistance = kSortTapDistance};
    add<SortPicker>(std::move(options), [this](int order) {
        // Stored before the refresh, which sorts by it. The refresh also sends the choice back to
        // the first friend.
        logic_.mSelectedSortTag = order;
        update_FriendList();
    }).setZOrder(20);
}

} // namespace qm
