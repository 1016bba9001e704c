#include "game/views/layers/messagesystem/SystemMsgUILayer.h"

#include "game/data/message/MessageMainInfo.h"
#include "game/logic/MessageLogic.h"
#include "managers/AudioManager.h"
#include "platform/engine/widgets/ListView.h"
#include "util/ui/Backdrop.h"
#include "util/ui/Factories.h"

namespace qm {
namespace {

constexpr Vec2 kMiddle{480, 290};
constexpr Size kSystemList{680, 480};
constexpr double kSystemRow = 650;

} // namespace

SystemMsgUILayer::SystemMsgUILayer(MessageLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo({}, [this] {
        playEffect(Effect::CloseButton);
        logic_.fun_ToMsgMainUiLayer();
    });
    ui::addBackdrop(*this, "train_ui/bg2.jpg");
    ui::createNineSlice({.pic = "friendsui/info_bg.png",
                         .size = {kSystemList.width + 40, kSystemList.height + 40},
                         .pos = kMiddle,
                         .parent = this});
    auto& list = addAt<ListView>(kMiddle - kSystemList.center(), kSystemList);
    list.setBounce(true);
    list.showScrollBar();
    list_ = list;
    empty_ =
        ui::createLabel({.txt = "暂时没有系统消息", .size = 24, .color = COLOR::FONT5, .pos = kMiddle, .parent = this});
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
    auto& list = static_cast<ListView&>(*list_);
    empty_->setVisible(messageInfo().SystemMsgs.empty());
    for (const MessageSysInfo& message : messageInfo().SystemMsgs) {
        if (message.type == -1) {
            Node& row = list.pushItem(Size{kSystemRow, 63});
            ui::createSprite({.pic = "common/scroll/a_list0_n.png", .pos = {kSystemRow / 2, 31.5}, .parent = &row});
            ui::createLabel({.txt = message.msg,
                             .size = 22,
                             .color = COLOR::FONT1,
                             .maxWidth = 460,
                             .anchor = Anchor::left,
                             .pos = {20, 31.5},
                             .parent = &row});
            ui::createLabel({.txt = message.time,
                             .size = 18,
                             .color = COLOR::FONT5,
                             .anchor = Anchor::right,
                             .pos = {kSystemRow - 16, 31.5},
                             .parent = &row});
            continue;
        }
        // The row is as high as its text, and 20 points more.
        Node& row = list.pushItem(Size{kSystemRow, 0});
        Label& text = ui::createLabel({.txt = message.msg,
                                       .size = 20,
                                       .color = COLOR::FONT1,
                                       .dimensions = {500, 0},
                                       .anchor = Anchor::topLeft,
                                       .parent = &row});
        const double height = text.size().height + 20;
        row.setSize({kSystemRow, height});
        text.setPosition({12, height - 10});
        ui::createSprite({.pic = "message_ui/line.png", .pos = {kSystemRow / 2, 1}, .parent = &row});
        ui::createLabel({.txt = message.time,
                         .size = 18,
                         .color = COLOR::FONT5,
                         .anchor = Anchor::right,
                         .pos = {kSystemRow - 12, height / 2},
                         .parent = &row});
    }
    list.refreshView();
    list.jumpToTop();
}

} // namespace qm
