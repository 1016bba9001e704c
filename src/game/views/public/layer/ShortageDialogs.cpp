/*
 * Pairs each shortage with one text and one destination, and offers the pair in two forms. The
 * `offer` functions add a confirm to the given screen and return it, while the `ask` functions go
 * through the shared message box. Both forms use the same `toTopUp` or `toGoldHand`, so a change
 * of destination reaches both.
 */
#include "game/views/public/layer/ShortageDialogs.h"

#include "frame/base/BaseLogic.h"
#include "frame/managers/constants/Logic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "platform/zq/LanguageProperties.h"

#include <functional>
#include <string_view>

namespace qm::ui {
namespace {

// `onOk` is moved into the callback, which outlives this call; a result other than `Ok` is
// dropped.
void ask(std::string_view textKey, std::function<void()> onOk) {
    DialogLayer::create().init(zq::text(textKey), true, [onOk = std::move(onOk)](DialogLayer::Result result) {
        if (result == DialogLayer::Result::Ok)
            onOk();
    });
}

void toTopUp() {
    rootContainer().fun_Show("Gold");
}

void toGoldHand() {
    fun_Notifier(LOGIC::MENU, LOGIC_ACTION::ShowBuyGold);
}

} // namespace

CommonConfirmLayer& offerTopUp(Node& screen) {
    return screen.add<CommonConfirmLayer>().init(zq::text("bug.energy.enough"), toTopUp,
                                                 {.type = ConfirmType::OkCancel, .maskClose = true});
}

CommonConfirmLayer& offerGoldHand(Node& screen) {
    return screen.add<CommonConfirmLayer>().init(zq::text("kit.coins.lack"), toGoldHand,
                                                 {.type = ConfirmType::OkCancel, .maskClose = true});
}

void askForTopUp() {
    ask("bug.energy.enough", toTopUp);
}

void askForGoldHand() {
    ask("kit.coins.lack", toGoldHand);
}

} // namespace qm::ui
