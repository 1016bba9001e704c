/*
 * Shows the system's messages as rows of a scrolling list, each with its text on the left and its
 * time on the right. fun_Inited requests the messages, and fun_RefreshItems builds the rows from
 * messageInfo() or shows a text when there are none. Rows come in two kinds: one of fixed height
 * on a background, and one that is measured from its wrapped text and closed by a line. Closing
 * the screen goes back to the mailbox through the logic.
 */
#include "game/views/layers/messagesystem/SystemMsgUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/message/MessageMainInfo.h"
#include "game/logic/MessageLogic.h"
#include "platform/engine/widgets/ListView.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kMiddle{480, 290};
constexpr Size kSystemList{680, 480};
constexpr double kSystemRow = 650;
constexpr double kOneLineRow = 63;
constexpr double kRowMargin = 14;
constexpr double kTimeGap = 16;
constexpr double kTextWrap = 500;

} // namespace

SystemMsgUILayer::SystemMsgUILayer(MessageLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo({}, [this] {
        playEffect(Effect::CloseButton);
        logic_.fun_ToMsgMainUiLayer();
    });
    ui::addBackdrop(*this, "train_ui/bg2.jpg");
    // The frame is 40 points larger than the list both ways, so it shows 20 points on each side.
    ui::createNineSlice({.pic = "friendsui/info_bg.png",
                         .size = {kSystemList.width + 40, kSystemList.height + 40},
                         .pos = kMiddle,
                         .parent = this});
    // The list is placed by its lower left corner: 480 - 340 = 140 and 290 - 240 = 50 centre it on
    // kMiddle.
    auto& list = addAt<ListView>(kMiddle - kSystemList.center(), kSystemList);
    list.setBounce(true);
    list.showScrollBar();
    list_ = list;
    empty_ = ui::createLabel(
        {.txt = zq::text("message.system.empty"), .size = 24, .color = COLOR::FONT5, .pos = kMiddle, .parent = this});
    empty_->setVisible(false);
}

void SystemMsgUILayer::fun_Inited() {
    logic_.fun_GetSystemMsg();
}

void SystemMsgUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
}

void SystemMsgUILayer::fun_exit(int) {
    fun_onExitActionWith();
}

void SystemMsgUILayer::fun_RefreshItems() {
    // list_ is held as a plain Node, but the constructor puts only a ListView in it, which this
    // cast relies on.
    auto& list = static_cast<ListView&>(*list_);
    empty_->setVisible(messageInfo().SystemMsgs.empty());
    for (const MessageSysInfo& message : messageInfo().SystemMsgs) {
        const bool oneLine = message.type == -1;
        // The height of a wrapped row is not known before its text is laid out, so that row starts
        // at 0 and is resized below.
        Node& row = list.pushItem(Size{kSystemRow, oneLine ? kOneLineRow : 0});
        // The time is made before the text because its width limits the text: 650 - 28 - 16 leaves
        // 606 for both. A time 150 wide leaves the text 456; one 90 wide would leave 516, which is
        // capped at 500.
        Label& time = ui::createLabel(
            {.txt = message.time, .size = 18, .color = COLOR::FONT5, .anchor = Anchor::right, .parent = &row});
        // The text wraps at 500 points, and always ends short of the time beside it, however long either is.
        const double textWidth = std::min(kTextWrap, kSystemRow - 2 * kRowMargin - kTimeGap - time.size().width);
        if (oneLine) {
            // Drawn at z -1 because the time label is already in the row and would otherwise be
            // covered.
            ui::createNineSlice({.pic = "common/scroll/a_list0_n.png",
                                 .size = {kSystemRow, kOneLineRow},
                                 .pos = {kSystemRow / 2, kOneLineRow / 2},
                                 .parent = &row,
                                 .z = -1});
            ui::createLabel({.txt = message.msg,
                             .size = 22,
                             .color = COLOR::FONT1,
                             .maxWidth = textWidth,
                             .anchor = Anchor::left,
                             .pos = {kRowMargin, kOneLineRow / 2},
                             .parent = &row});
            time.setPosition({kSystemRow - kRowMargin, kOneLineRow / 2});
            continue;
        }
        Label& text = ui::createLabel({.txt = message.msg,
                                       .size = 20,
                                       .color = COLOR::FONT1,
                                       .dimensions = {textWidth, 0},
                                       .anchor = Anchor::topLeft,
                                       .parent = &row});
        // The row is as high as its text, and 20 points more.
        const double height = text.size().height + 20;
        row.setSize({kSystemRow, height});
        // The 20 extra points are split above and below: a text 80 high gives a row of 100, with
        // the text's top at 90 and its foot at 10.
        text.setPosition({kRowMargin, height - 10});
        ui::createSprite({.pic = "message_ui/line.png", .pos = {kSystemRow / 2, 1}, .parent = &row});
        time.setPosition({kSystemRow - kRowMargin, height / 2});
    }
    // The rows were resized after they were added, so the list is laid out again before it jumps
    // to its first row.
    list.refreshView();
    list.jumpToTop();
}

} // namespace qm
