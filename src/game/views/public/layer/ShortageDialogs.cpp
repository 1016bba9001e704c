#include "game/views/public/layer/ShortageDialogs.h"

#include "frame/base/BaseLogic.h"
#include "frame/managers/constants/Logic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "platform/zq/LanguageProperties.h"

namespace qm::ui {

CommonConfirmLayer& offerTopUp(Node& screen) {
    return screen.add<CommonConfirmLayer>().init(zq::text("bug.energy.enough"),
                                                 [] { rootContainer().fun_Show("Gold"); },
                                                 {.type = ConfirmType::OkCancel, .maskClose = true});
}

CommonConfirmLayer& offerGoldHand(Node& screen) {
    return screen.add<CommonConfirmLayer>().init(zq::text("kit.coins.lack"),
                                                 [] { fun_Notifier(LOGIC::MENU, LOGIC_ACTION::ShowBuyGold); },
                                                 {.type = ConfirmType::OkCancel, .maskClose = true});
}

} // namespace qm::ui
