/*
 * Offers one piece of intelligence at a price fixed in the constructor, and later shows the result
 * in the same layer. Tapping the button checks the player's gold and sends a request, but leaves
 * the offer standing. Only a call to show_TrendMsgResult swaps the offer for the text.
 */
#include "game/views/layers/exchange/dialog/ExchangeTrendMsgLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Vec2 kChat{480, 330};
constexpr Vec2 kOffer{480, 350};
constexpr Vec2 kButton{480, 200};
constexpr Vec2 kResultTopLeft{330, 400};

} // namespace

Amount ExchangeTrendMsgLayer::price() {
    // The setting is one price for every piece: a list of one entry.
    const std::vector<Amount> prices{gameManager().CfgData.exchangeGetInformation};
    const int bought = player().ExchangeMainInfo->ShopInfo.exchangeGetInformation.value_or(0);
    // The index stops at the last entry. With a single entry, a player who has bought three pieces
    // gets index 0 and pays the same again. A missing count is read as none bought.
    return prices.at(std::min<std::size_t>(static_cast<std::size_t>(bought), prices.size() - 1));
}

ExchangeTrendMsgLayer::ExchangeTrendMsgLayer() : price_(price()) {
    ui::addCover(*this, [this] {
        playEffect(Effect::CloseButton);
        removeFromParent();
    });
    // Both take touches, so that a tap on them closes nothing.
    img_chat = ui::createImage({.pic = "newer_ui/chat_new.png", .pos = kChat, .parent = this});
    img_chat->setTouchEnabled(true);
    img_Bg = ui::createImage({.pic = "landreward/window002_bg.png", .pos = kChat, .parent = this});
    img_Bg->setTouchEnabled(true);
    // The result's background lies in the same place as the chat picture and stays hidden until
    // there is a result.
    img_Bg->setVisible(false);
    // The price is in coins, so the coin stands beside it.
    lbl_price = ui::createRichText({.txt = ui::textOf("exchange.intel.offer", price_),
                                    .contentSize = {430, 0},
                                    .color = COLOR::FONT1,
                                    .size = 20,
                                    .pos = kOffer,
                                    .parent = this});
    btn = ui::addWindowButton(*this, zq::text("lchar_tan_ting"), kButton, onRelease([this] { buy(); }));
}

void ExchangeTrendMsgLayer::buy() {
    playEffect(Effect::NormalCommit);
    // The check uses the price that the label shows, not one read afresh. Gold equal to the price
    // is enough; with less, a message appears and no request is sent.
    if (userInfo().gold < price_)
        return ui::pop::show(zq::text("lchar_huang_jin_bu_zu"));
    logic<ExchangeLogic>().send_Msg();
}

// Everything that belongs to the offer is hidden, and the button is disabled too, so the same
// offer cannot be bought again from here.
void ExchangeTrendMsgLayer::show_TrendMsgResult(std::string_view text) {
    img_Bg->setVisible(true);
    btn->setVisible(false);
    btn->setEnabled(false);
    img_chat->setVisible(false);
    lbl_price->setVisible(false);
    // The text is anchored at its top left and bounded by 305 by 165, so it runs down from a fixed
    // corner whatever its length.
    ui::createLabel({.txt = text,
                     .size = 22,
                     .color = COLOR::GREEN2,
                     .dimensions = {305, 165},
                     .anchor = Anchor::topLeft,
                     .pos = kResultTopLeft,
                     .parent = this});
}

} // namespace qm
