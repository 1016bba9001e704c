/*
 * Runs the book in which friend requests are answered and new friends invited. A tab or button
 * asks FriendLogic for a list, and the list comes in through updata_Content(), which turns it into
 * cards for the CardBook base. Taps on cards pass the owner's rule and gather member ids in
 * FriendLogic's selectedMemberIds, which this panel shares with the logic and the friend screen.
 * The foot buttons are live only while that set holds someone. Both tabs use the same cards and
 * the same set; OperateType says which buttons a tick affects.
 */
#include "game/views/layers/friends/FriendOperateLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/friend/FriendMainInfo.h"
#include "game/logic/FriendLogic.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/native/ui/Toast.h"
#include "rules/PlayerRules.h"
#include "rules/tables/StaticData.h"

namespace qm {
namespace {

/// Along the foot of the book, under the pages.
constexpr double kFootY = 46;
constexpr double kRequestsTabX = 150;
constexpr double kAddTabX = 262;
// The chosen tab stands this much further left than its resting place.
constexpr double kChosenTabShift = 10;
constexpr Vec2 kMarkOnTab{44, 20};
// Left of the spine, whose ornament hangs down the middle of the foot.
constexpr Vec2 kLimitLine{395, kFootY};
constexpr Vec2 kFirstButton{672, kFootY};
constexpr Vec2 kSecondButton{806, kFootY};
constexpr Vec2 kNameField{440, kFootY};
constexpr Vec2 kSearchButton{560, kFootY};
constexpr double kButtonScale = 0.7;
constexpr Size kNameFieldSize{189, 35};
constexpr double kNameFontSize = 10;

// Wraps the action so that the click sound plays before it on every foot button.
Button& addFootButton(Node& view, std::string_view key, Vec2 place, std::function<void()> onTap) {
    Button& button = ui::createButton({.stem = "common/btn/a_windowbtn",
                                       .font = {{.txt = zq::text(key), .size = 30, .color = COLOR::FONT4}},
                                       .pos = place,
                                       .scale = kButtonScale,
                                       .parent = &view},
                                      onRelease([onTap = std::move(onTap)] {
                                          playEffect(Effect::NormalCommit);
                                          onTap();
                                      }));
    return button;
}

// Input and look are set together, so a button that cannot be tapped is also dimmed.
void setLive(Button& button, bool live) {
    button.setEnabled(live);
    button.setBright(live);
}

int friendLimitOfPlayer() {
    const PlayerLevelRow* row = staticData().PlayerLevelData.find(userInfo().level);
    // A level without a row in the table gives a limit of 0.
    return row ? row->friendLimit : 0;
}

} // namespace

// The sprite plays its frames inside a node of its own that does the hopping. To hide the mark,
// callers hide that parent node, not the returned sprite.
Sprite* addNewRequestMark(Node& parent, Vec2 place) {
    Node& hopper = parent.addAt(place);
    Sprite* mark = display::startAnimation(
        hopper,
        {.folder = "movie/friend_newquest/", .prefix = "friend_newquest", .count = 4, .delay = 0.2, .loop = true});
    if (!mark) {
        // Without frames the empty node is taken away again, so callers have to check for null
        // before they use the mark.
        hopper.removeFromParent();
        return nullptr;
    }
    // A jump by no distance lands where it began, so the mark does not drift however long it
    // loops. One round is four hops of 0.5 seconds and a slow one of 1.5, 3.5 seconds in all.
    const auto hop = [](double seconds) { return act::jumpBy(seconds, {}, 10); };
    hopper.run(act::forever(act::sequence({hop(0.5), hop(0.5), hop(0.5), hop(0.5), hop(1.5)})));
    return mark;
}

FriendOperateLayer::FriendOperateLayer(TickRule rule)
    : CardBook({.onCardClick = [this](CardBookItem& cell) { return tapped(cell); }}, CardBookMode::Players),
      rule_(std::move(rule)) {
    addTabs();
    addRequestsView();
    addAddView();
    // Only after the tabs and both views exist, since switch_To() dereferences them all.
    switch_To(kRequests);
    // The set belongs to the logic and outlives the panel, so ticks left by an earlier book are
    // dropped here.
    logic<FriendLogic>().selectedMemberIds.clear();
}

void FriendOperateLayer::addTabs() {
    const auto addTab = [this](std::string_view key, double x, int tab, FriendListType list) -> Button& {
        return ui::createButton({.norPic = "friendsui/friendstab_n.png",
                                 .selPic = "friendsui/friendstab_s.png",
                                 .disPic = "friendsui/friendstab_s.png",
                                 .font = {{.txt = zq::text(key), .size = 24, .color = COLOR::FONT4}},
                                 .pos = {x, kFootY},
                                 .parent = this},
                                onRelease([this, tab, list] {
                                    playEffect(Effect::ChangeTag);
                                    // The tab changes at once; the cards change only when
                                    // updata_Content() brings the new list.
                                    switch_To(tab);
                                    logic<FriendLogic>().fun_Send_FriendList(list);
                                }));
    };
    btn_FriendQuest = addTab("lchar_qing_qiu", kRequestsTabX, kRequests, FriendListType::Requests);
    btn_FriendAdd = addTab("lchar_tian_jia", kAddTabX, kAdd, FriendListType::Recommended);
    hasnew = addNewRequestMark(*btn_FriendQuest, btn_FriendQuest->size().center() + kMarkOnTab);
    // Hidden until the first list arrives, when updata_Content() decides by the waiting requests.
    if (hasnew)
        hasnew->parent()->setVisible(false);
}

void FriendOperateLayer::addRequestsView() {
    quest_Layer = add();
    // Agreeing sends 2 and ignoring sends 1; the call names no players, as the ticks are kept in
    // the logic.
    btn_FriendAgree = addFootButton(*quest_Layer, "lchar_tong_yi", kFirstButton,
                                    [] { logic<FriendLogic>().fun_Send_FriendOperate(2); });
    btn_FriendIgnore = addFootButton(*quest_Layer, "lchar_hu_lue", kSecondButton,
                                     [] { logic<FriendLogic>().fun_Send_FriendOperate(1); });
    // Nobody is ticked at the start, so there is nobody to answer.
    enableAnswers(false);
    // The braces colour the friend count alone: 12 friends of 30 read as 12/30 with the 12 in red.
    // The text is put together once, when the panel is built.
    ui::createRichText({.txt = formatText("%s：{255,60,40|%d}/%d", zq::text("lchar_hao_you_shang_xian"),
                                          std::ssize(friendInfo().Friends), friendLimitOfPlayer()),
                        .color = COLOR::FONT7,
                        .size = 20,
                        .pos = kLimitLine,
                        .parent = quest_Layer.get()});
}

void FriendOperateLayer::addAddView() {
    add_Layer = add();
    btn_FriendInvite =
        addFootButton(*add_Layer, "lchar_shen_qing", kFirstButton, [] { logic<FriendLogic>().fun_Send_FriendAdd(); });
    enableApply(false);
    // Asks for the same list as the add tab does. This button stays live whatever is ticked.
    addFootButton(*add_Layer, "lchar_shua_xin", kSecondButton,
                  [] { logic<FriendLogic>().fun_Send_FriendList(FriendListType::Recommended); });
    EditName =
        ui::createEditBox({.size = kNameFieldSize,
                           .pic = "friendsui/search_input.png",
                           .holder = {.fontsize = kNameFontSize, .txt = zq::text("lchar_qing_shu_ru_wan_jia_ming_zi")},
                           .length = kLongestTypedName,
                           .content = {.fontsize = kNameFontSize, .fontcolor = COLOR::WHITE},
                           .pos = kNameField,
                           .parent = add_Layer.get()});
    EditName->onEvent = [](EditEvent event) {
        if (event == EditEvent::Began)
            playEffect(Effect::NormalCommit);
    };
    ui::createButton({.norPic = "friendsui/search_n.png", .pos = kSearchButton, .parent = add_Layer.get()},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         search();
                     }));
}

void FriendOperateLayer::search() {
    const std::string name = EditName->text();
    const std::string placeholder = zq::text("lchar_qing_shu_ru_wan_jia_ming_zi");
    // A field that still holds the placeholder counts as empty. The same text then serves as the
    // hint, and no request is sent.
    if (name.empty() || name == placeholder)
        return ui::pop::show(placeholder);
    logic<FriendLogic>().fun_Send_FriendList(FriendListType::Search, name);
}

// Any value but kRequests shows the add view. The chosen tab is disabled, which shows its selected
// picture and stops a second tap from asking again; with requests chosen the tabs stand at 140 and
// 262, otherwise at 150 and 252.
void FriendOperateLayer::switch_To(int tab) {
    OperateType = tab;
    const bool requests = tab == kRequests;
    btn_FriendQuest->setEnabled(!requests);
    btn_FriendAdd->setEnabled(requests);
    btn_FriendQuest->setPosition({kRequestsTabX - (requests ? kChosenTabShift : 0), kFootY});
    btn_FriendAdd->setPosition({kAddTabX - (requests ? 0 : kChosenTabShift), kFootY});
    quest_Layer->setVisible(requests);
    add_Layer->setVisible(!requests);
}

// switch_To() enables one of the tabs again, so a lock lasts only if it comes after the last
// switch.
void FriendOperateLayer::lockTabs() {
    btn_FriendQuest->setPictures("friendsui/friendstab_d.png", {}, "friendsui/friendstab_d.png");
    btn_FriendQuest->setEnabled(false);
    btn_FriendAdd->setPictures("friendsui/friendstab_s.png", {}, "friendsui/friendstab_s.png");
    btn_FriendAdd->setEnabled(false);
}

void FriendOperateLayer::updata_Content(const std::vector<FriendInfo>& list) {
    // A copy is kept because a card carries only the id, while the rule in tapped() needs the
    // whole FriendInfo.
    shown_ = list;
    std::vector<CardBookEntry> entries;
    for (const FriendInfo& player : shown_) {
        entries.push_back({.id = player.memberId,
                           .cardType = player.cardType,
                           .image = player.pic,
                           .name = player.name,
                           .level = player.level,
                           .teamCombat = player.teamCombat,
                           .vipLevel = player.vipLevel});
    }
    logic<FriendLogic>().selectedMemberIds.clear();
    // Nothing is ticked now, so nothing can be answered or invited.
    enableAnswers(false);
    enableApply(false);
    CardBook::updata_Content(std::move(entries));
    // Follows the waiting requests in the friend state, not the list shown, so the mark can also
    // appear while recommendations are open.
    if (hasnew)
        hasnew->parent()->setVisible(!friendInfo().QuestFriends.empty());
}

void FriendOperateLayer::enableAnswers(bool enabled) {
    setLive(*btn_FriendAgree, enabled);
    setLive(*btn_FriendIgnore, enabled);
}

void FriendOperateLayer::enableApply(bool enabled) {
    setLive(*btn_FriendInvite, enabled);
}

// Handles a tap on a card and tells CardBook through onCardClick whether it was accepted. A player
// missing from the shown list, or one whom the rule refuses, leaves the ticks and buttons as they
// were.
bool FriendOperateLayer::tapped(CardBookItem& cell) {
    playEffect(Effect::NormalCommit);
    const auto found = std::ranges::find(shown_, cell.data.id, &FriendInfo::memberId);
    if (found == shown_.end())
        return false;
    // The card still has its state from before the tap, so the opposite is what the player asks
    // for.
    const bool ticking = !cell.data.isSelected;
    if (!rule_(*found, ticking))
        return false;
    auto& ticked = logic<FriendLogic>().selectedMemberIds;
    // The id is both key and value, so ticking the same player twice keeps one entry.
    if (ticking)
        ticked[found->memberId] = found->memberId;
    else
        ticked.erase(found->memberId);
    // With two players ticked, unticking one keeps the buttons live; unticking the second dims
    // them.
    const bool any = !ticked.empty();
    if (OperateType == kRequests)
        enableAnswers(any);
    else
        enableApply(any);
    return true;
}

void FriendOperateLayer::touchedOutside() {
    // Closing waits 0.05 seconds, so the panel is not removed in the middle of handling the touch.
    scheduler::performWithDelayGlobal(
        *this, [this] { fun_close(); }, 0.05);
}

void FriendOperateLayer::fun_close() {
    // Checked when the delay has run out, so clearing closeEnable in that time still keeps the
    // panel open.
    if (!closeEnable)
        return;
    playEffect(Effect::CloseButton);
    removeFromParent();
}

} // namespace qm
