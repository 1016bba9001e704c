/*
 * Builds the store hub from a small table of entrances, each a picture button that leads to the
 * screen named beside it. On entering, it runs the entry action and then offers the tutorial steps
 * that belong to the store.
 */
#include "game/views/layers/store/StoreUILayer.h"

#include "frame/managers/NewerManager.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/store/StoreScreen.h"
#include "game/views/public/layer/ButtonLayer.h"

namespace qm {
namespace {

struct Entrance {
    const char* picture;
    Vec2 place;
    const char* screen;
};

// A further entrance needs only a row here, as the constructor makes one button for each; the
// places are 160 apart in height.
constexpr Entrance kEntrances[] = {{"store_ui/hero_buy.png", {672, 464}, "Lottery"},
                                   {"store_ui/gold_buy.png", {672, 304}, "Gold"},
                                   {"store_ui/item_buy.png", {672, 144}, "Shop"}};
constexpr Vec2 kShopkeeper{228, 276};

} // namespace

StoreUILayer::StoreUILayer() : BaseTitleBodyLayer(kScreen) {
    returnTo("Main");
    ui::addBackdrop(*this, StoreScreen::kBackdrop);
    addAt<Sprite>(kShopkeeper, "store_ui/sister.png");
    // The lambda copies the screen pointer, which points to a string literal and so stays valid
    // after the loop.
    for (const Entrance& entrance : kEntrances)
        addAt<ButtonLayer>(entrance.place, entrance.picture, [screen = entrance.screen] { leadTo(screen); });
}

void StoreUILayer::fun_enter(int) {
    fun_onEnterActionWith();
    tutorial().show_newer({TutorialStep::StoreRecruit, TutorialStep::FirstRecruitStore});
}

} // namespace qm
