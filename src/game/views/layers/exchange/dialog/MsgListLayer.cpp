/*
 * Builds the popup that lists the player's market messages under bars for their days, with a
 * button that asks for more. The constructor lays out the fixed parts once and then calls
 * update_Layer, which refills the scroll content from the MsgList of the player's
 * ExchangeMainInfo. A running top edge moves down through the content, and each row helper centres
 * its nodes half a row below the edge it is given. The snoop button only sends a request through
 * ExchangeLogic, so a changed record shows only after update_Layer runs again.
 */
#include "game/views/layers/exchange/dialog/MsgListLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/engine/widgets/ScrollView.h"
#include "rules/tables/ItemRows.h"

namespace qm {
namespace {

// The sum of the content height and the steps between rows both use this, so they stay in
// agreement. It is fixed: a long message wraps inside its column but does not push the next row
// down.
constexpr double kRowHeight = 53;
constexpr Size kList{540, 300};
constexpr double kTextWidth = 410;

// Ids start at 1 and the table at 0, so id 3 reads kNames[2]. An id outside the range gives an
// empty name instead of reading past the table, which holds only as long as kFuturesGoods is no
// more than the four entries here.
std::string goodName(int futuresId) {
    static constexpr const char* kNames[] = {"lchar_yang_mao", "lchar_tie_kuang", "lchar_gu_wu", "lchar_mei_tan"};
    return futuresId >= 1 && futuresId <= kFuturesGoods ? zq::text(kNames[futuresId - 1]) : "";
}

} // namespace

MsgListLayer::MsgListLayer() {
    ui::createLabel({.language = "lchar_qing_bao",
                     .size = 30,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = at({300, 440}),
                     .parent = this});
    list_ = addAt<ScrollView>(at({30, 104}), kList);
    list_->setBounce(true);
    ui::addWindowButton(*this, zq::text("common_quxiao"), at({170, 56}), onRelease([this] {
        playEffect(Effect::NormalCommit);
        close_Layer();
    }));
    Button& snoop = ui::createButton(
        {.stem = "exchange_ui/snoop",
         .font = {{.txt = zq::text("lchar_tan_ting"), .color = COLOR::WHITE, .pos = {-24, 0}, .stroke = 2}},
         .pos = at({430, 56}),
         .parent = this},
        onRelease([] {
            playEffect(Effect::NormalCommit);
            logic<ExchangeLogic>().send_Msg();
        }));
    // The coin and the cost are children of the button and are measured back from its right edge,
    // so they follow the width of its picture.
    snoop.addAt<Sprite>(Vec2(snoop.size().width - 96, snoop.size().height / 2), "common/coin.png").setScale(0.5);
    ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                           .txt = gameManager().CfgData.exchangeGetInformation,
                           .anchor = Anchor::left,
                           .pos = {snoop.size().width - 82, snoop.size().height / 2},
                           .parent = &snoop});
    update_Layer();
}

// The old rows are removed first, so repeated calls replace the list instead of drawing over it.
void MsgListLayer::update_Layer() {
    Node& content = list_->content();
    content.removeAllChildren();
    const auto& days = player().ExchangeMainInfo->MsgList;
    std::size_t rows = 0;
    // Each day takes one row for its bar and one for each message: two days with 3 and 1 messages
    // make 6 rows, or 318 points.
    for (const TranMsgDay& day : days)
        rows += 1 + day.FuturesMsgs.size();
    // The content is never lower than the view. Five rows need only 265 points, but the height
    // stays 300, so that a short list starts at the view's top edge.
    const double height = std::max(kList.height, static_cast<double>(rows) * kRowHeight);
    list_->setContentSize({kList.width, height});
    // Heights count upward from the bottom of the content, so the first row hangs from the full
    // height. At 318 its centre lies at 291.5 and the next row's at 238.5.
    double top = height;
    for (const TranMsgDay& day : days) {
        create_DateItem(day.getDay, top);
        top -= kRowHeight;
        for (const TranMsgInfo& message : day.FuturesMsgs) {
            create_MsgItem(message, top);
            top -= kRowHeight;
        }
    }
    list_->jumpToTop();
}

void MsgListLayer::create_DateItem(std::string_view day, double top) {
    Sprite& bar =
        list_->content().addAt<Sprite>(Vec2(kList.width / 2, top - kRowHeight / 2), "train_ui/herostats_bg2.png");
    bar.setScaleX(1.2);
    ui::createLabel({.txt = day,
                     .size = 22,
                     .color = COLOR::FONT0,
                     .pos = {kList.width / 2, top - kRowHeight / 2},
                     .parent = &list_->content()});
}

void MsgListLayer::create_MsgItem(const TranMsgInfo& message, double top) {
    Node& content = list_->content();
    const double y = top - kRowHeight / 2;
    ui::createLabel({.txt = message.getTime,
                     .size = 18,
                     .color = {255, 0, 0},
                     .anchor = Anchor::left,
                     .pos = {0, y},
                     .parent = &content});
    ui::createLabel({.txt = goodName(message.futuresId),
                     .size = 20,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {56, y},
                     .parent = &content});
    // A message may come without its msgData; its time and good are still shown, with empty text
    // beside them. The width is fixed and the height left at 0, so the details wrap within the
    // column.
    ui::createLabel({.txt = message.msgData ? message.msgData->details : "",
                     .size = 17,
                     .color = COLOR::FONT4,
                     .dimensions = {kTextWidth, 0},
                     .anchor = Anchor::left,
                     .pos = {kList.width - kTextWidth - 4, y},
                     .parent = &content});
}

} // namespace qm
