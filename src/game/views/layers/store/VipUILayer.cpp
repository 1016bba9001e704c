/*
 * Builds the VIP screen in one pass, in its constructor. A single reading of the player's progress
 * picks the page that opens first and feeds the level, the bar and the texts beside it. Its two
 * ways out are the return to the main layer and the recharge button, which leads to "Gold".
 */
#include "game/views/layers/store/VipUILayer.h"

#include "frame/ui/Factories.h"
#include "game/views/layers/store/VipInfoPageLayer.h"
#include "game/views/layers/store/VipProgress.h"

namespace qm {
namespace {

constexpr Vec2 kPagesCorner{190, 88};
constexpr Vec2 kLevelSeam{152, 504};
constexpr Vec2 kBarMiddle{356, 504};
constexpr Vec2 kFirstLine{520, 518};
constexpr Vec2 kSecondLine{520, 490};
constexpr Vec2 kRechargePlace{800, 504};

} // namespace

VipUILayer::VipUILayer() : StoreScreen(kScreen) {
    returnTo("Main", [this] { fun_CloseToMainUiLayer(); });
    const auto vip = VipProgress::ofPlayer();
    addAt<VipInfoPageLayer>(kPagesCorner, vip.level);
    addProgress(vip);
    addRechargeButton();
}

void VipUILayer::addProgress(const VipProgress& vip) {
    addVipLevel(*this, vip.level, kLevelSeam);
    addVipBar(*this, vip, kBarMiddle);
    ui::createLabelBMFont({.font = "fonts/item_num_2.fnt",
                           .txt = formatText("%d/%d", vip.progress, vip.span),
                           .pos = kBarMiddle,
                           .scale = 0.8,
                           .parent = this});
    // At the top level there is no next level to name and nothing is missing, so the two lines are
    // left out, while the number on the bar stays as 0/0.
    if (vip.isTop)
        return;
    // The order of the texts sets their colours: the second of each line is yellow, which here is
    // the missing amount and below it the next level's name.
    addVipLine(*this, {zq::text("lchar_zai_chong"), std::to_string(vip.missing()), zq::text("lchar_jin_tiao_ji_ke")},
               kFirstLine);
    addVipLine(*this, {zq::text("lchar_cheng_wei"), vip.nextName()}, kSecondLine);
}

void VipUILayer::addRechargeButton() {
    ui::createButton(
        {.norPic = "vip_ui/recharge_n.png",
         .selPic = "vip_ui/recharge_s.png",
         .font = {{.txt = zq::text("vip_chong_zhi"), .size = 30, .color = COLOR::WHITE, .pos = {0, 2}, .stroke = 2}},
         .pos = kRechargePlace,
         .parent = this},
        onRelease([] { leadTo("Gold"); }));
}

} // namespace qm
