/*
 * Builds the caption, picture and number once; afterwards only the number changes, and only when
 * update() is called, since nothing here watches the player's records.
 */
#include "game/views/layers/exchange/item/TicketBalance.h"

#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/exchange/ExchangeMainInfo.h"

namespace qm {

TicketBalance::TicketBalance(Plate plate) {
    if (plate == Plate::Dark)
        add<Sprite>("bag_ui/selectmsg_bg.png");
    ui::createLabel({.txt = zq::text("exchange.tickets"),
                     .size = 22,
                     .color = COLOR::FONT7,
                     .stroke = 1.5,
                     .pos = {-80, 0},
                     .parent = this});
    addAt<Sprite>(Vec2(-36, 0), "common/goldcertificates.png").setScale(0.7);
    number_ = ui::createLabelBMFont(
        {.font = "fonts/itemsale_num.fnt", .txt = 0, .anchor = Anchor::left, .pos = {-12, 0}, .parent = this});
    // Replaces the 0 that the label was made with; it must come after number_ is set, which
    // update() dereferences.
    update();
}

void TicketBalance::update() {
    number_->setText(std::to_string(player().ExchangeMainInfo->goldenTicket));
}

} // namespace qm
