/*
 * Dims what lies behind, lays out three picture buttons from a small table, and lets each lead to
 * the screen named in its row.
 */
#include "game/views/layers/exchange/ExchangeEnterSelectLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/ExchangeLogic.h"
#include "game/views/layers/store/StoreScreen.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {

ExchangeEnterSelectLayer::ExchangeEnterSelectLayer() {
    // The veil takes the touches, so that nothing beneath the overlay reacts to them.
    add<Veil>(ui::kDimOpacity).blockTouches();
    struct Choice {
        const char* picture;
        const char* screen;
        Vec2 place;
    };
    constexpr Choice kChoices[] = {{"exchange_ui/fm_btn.png", "Futures", {240, 320}},
                                   {"exchange_ui/invested_btn.png", "Investment", {480, 320}},
                                   {"exchange_ui/transactions_btn.png", "ExchangeShop", {720, 320}}};
    // No screen shows a choice by its name for the overlay, so each opens it the usual way.
    for (const Choice& choice : kChoices) {
        // The handler copies the pointer to the name, since the table is gone by the time a button
        // is released; the literal it points to stays.
        ui::createButton({.norPic = choice.picture, .pressZoom = true, .pos = choice.place, .parent = this},
                         onRelease([screen = choice.screen] { leadTo(screen); }));
    }
    logic<ExchangeLogic>().send_TranMain();
}

} // namespace qm
