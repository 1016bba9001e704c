/*
 * Puts up a mask, a message that names the price, and two buttons. The price is the logic's
 * mTyphonMoney at the time of opening. A tap on the mask and either button all remove the dialog.
 */
#include "game/views/layers/chatroom/NoTyphonDialogLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/ChatLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

constexpr Vec2 kMiddle = kDesignSize.center();
constexpr double kFontSize = 25;
constexpr double kTextWidth = 430;
constexpr Size kWindowSize{556, 415};

} // namespace

NoTyphonDialogLayer::NoTyphonDialogLayer() {
    namespace place = ui::WindowPlace;
    ui::addMask(*this, [this] { removeFromParent(); });
    ui::addWindow(addAt(kMiddle), ui::kWindowPicture, kWindowSize);
    ChatLogic& chat = logic<ChatLogic>();
    ui::addWindowMessage(*this, ui::textOf("lchar_da_la_ba_bu_zu", chat.mTyphonMoney), kFontSize, kTextWidth,
                         kMiddle + place::message)
        .setAlignment(Align::Center);
    ui::addWindowButton(*this, zq::text("lchar_shang_cheng_gou_mai"), kMiddle + place::leftButton, onRelease([this] {
        playEffect(Effect::NormalCommit);
        // What follows the removal uses nothing of this dialog, so the order does no harm.
        removeFromParent();
        rootContainer().fun_Show("Store");
    }));
    Button& direct =
        ui::addWindowButton(*this, zq::text("lchar_zhi_jie_fa_song"), kMiddle + place::rightButton, onRelease([this] {
            playEffect(Effect::NormalCommit);
            logic<ChatLogic>().fun_SendTyphonWithMoney();
            removeFromParent();
        }));
    // Decided once, on opening: at a price of 10, a player with 10 may send and one with 9 may
    // not. Money that arrives while the dialog is up does not enable the button.
    direct.setEnabled(userInfo().money >= chat.mTyphonMoney);
}

} // namespace qm
