/*
 * Works out how far the player stands between two VIP levels and draws that state in pieces that
 * each screen places for itself. `ofPlayer` measures the user's VIP experience against the static
 * VIP rows. The drawing functions only add nodes to the parent they are given and keep no hold on
 * them, so a changed value needs new nodes.
 */
#include "game/views/layers/store/VipProgress.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"

namespace qm {

VipProgress VipProgress::ofPlayer() {
    const UserInfo& user = userInfo();
    const VipRow* next = staticData().VipData.find(user.vipLevel + 1);
    // Without a row for the next level the player is at the top, and the struct's defaults supply
    // the rest.
    if (!next)
        return {.level = user.vipLevel};
    // The `gold` thresholds are running totals, so both amounts are counted from the current
    // level's own. With rows at 100 and 300 and an experience of 150, progress is 50 and the span
    // 200.
    const Amount reached = staticData().VipData.orBlank(user.vipLevel).gold;
    return {user.vipLevel, false, user.vipExp - reached, next->gold - reached};
}

void addVipLevel(Node& parent, int level, Vec2 seam) {
    ui::createSprite({.pic = "vip_ui/vip_t.png", .anchor = Anchor::right, .pos = seam, .parent = &parent});
    ui::createLabelBMFont({.font = "fonts/vip_num.fnt",
                           .txt = level,
                           .anchor = Anchor::left,
                           .pos = seam,
                           .scale = 1.3,
                           .parent = &parent});
}

void addVipBar(Node& parent, const VipProgress& vip, Vec2 middle) {
    parent.addAt<Sprite>(middle, "shop_ui/a_exp_bar0.png");
    parent.addAt<Progress>(middle, "shop_ui/vip_exp.png")
        .setPercent(percentOf(static_cast<double>(vip.progress), static_cast<double>(vip.span)));
}

void addVipLine(Node& parent, std::initializer_list<std::string> texts, Vec2 left) {
    bool yellow = false;
    for (const std::string& text : texts) {
        const Label& label = ui::createLabel({.txt = text,
                                              .size = 18,
                                              .color = yellow ? COLOR::YELLOW : COLOR::WHITE,
                                              .anchor = Anchor::left,
                                              .pos = left,
                                              .parent = &parent});
        left.x += label.size().width;
        yellow = !yellow;
    }
}

} // namespace qm
