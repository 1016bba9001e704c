/*
 * Lays out the top-up screen: pages of package cells, a strip with the VIP progress and a corner
 * button to the VIP screen. Page contents are made by a callback that cuts each page's share out
 * of one fixed table. Every package tap ends in the same notice, and leaving picks its target from
 * the stored ways back.
 */
#include "game/views/layers/store/GoldUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/logic/ShopLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/store/ArrowPages.h"
#include "game/views/layers/store/GoldItemUI.h"
#include "game/views/layers/store/VipProgress.h"
#include "game/views/public/layer/CommonConfirmLayer.h"

#include <ranges>
#include <utility>

namespace qm {
namespace {

// The order here is the order on screen: six packages fill the first page and the other two go to
// the second. The page count below is not derived from this table, and two pages hold twelve
// packages at most.
constexpr RechargePackage kPackages[] = {
    {"gold.package.month", 25, 0, "oncards.png", true, "gold.package.month.remark"},
    {"gold.package.60", 6, 5, "gold_1.png"},
    {"gold.package.300", 30, 30, "gold_2.png"},
    {"gold.package.500", 50, 50, "gold_3.png"},
    {"gold.package.700", 70, 70, "gold_4.png"},
    {"gold.package.1000", 100, 100, "gold_5.png"},
    {"gold.package.2000", 200, 200, "gold_6.png"},
    {"gold.package.3000", 300, 300, "gold_7.png"},
};
constexpr int kPageCount = 2;
constexpr int kColumns = 3;
constexpr int kPackagesAPage = 6;
constexpr Rect kPages{100, 124, 760, 410};
constexpr Vec2 kFirstCell{128, 308};
// The step down is negative because y grows upwards, so the second row lies 206 below the first.
constexpr Vec2 kCellStep{252, -206};

constexpr Vec2 kLevelSeam{168, 66};
constexpr Vec2 kBarMiddle{384, 48};
constexpr Vec2 kLineStart{240, 80};
constexpr int kNoticeZ = 30;

} // namespace

GoldUILayer::GoldUILayer() : StoreScreen(kScreen) {
    returnTo({}, [this] { goBack(); });
    addPackages();
    addVipStrip();
    addCornerButton("gold.vip.pay", [] { leadTo("Vip"); });
}

void GoldUILayer::addPackages() {
    auto& pages = addAt<ArrowPages>(kPages.origin(), kPageCount, kPages.size(), kPages.size());
    pages.onPageInit = [this](int index, Node& page) {
        using namespace std::views;
        int slot = 0;
        // The index starts at 1, so page 2 drops 6 packages and shows the remaining two. Slot 4 of
        // a page is row 1, column 1, which puts its cell at 128 + 252 = 380 and 308 - 206 = 102.
        for (const RechargePackage& package : kPackages | drop((index - 1) * kPackagesAPage) | take(kPackagesAPage)) {
            const auto [row, column] = std::div(slot++, kColumns);
            page.addAt<GoldItemUI>(kFirstCell + Vec2(column * kCellStep.x, row * kCellStep.y), package,
                                   [this] { showClosedNotice(); });
        }
    };
}

void GoldUILayer::addVipStrip() {
    const auto vip = VipProgress::ofPlayer();
    addVipLevel(*this, vip.level, kLevelSeam);
    addVipBar(*this, vip, kBarMiddle);
    // At the top level there is no next one, so neither the missing amount nor a next name is
    // asked for.
    if (vip.isTop) {
        addVipLine(*this, {zq::text("vip_yi_jing_zui_gao_ji")}, kLineStart);
    } else {
        addVipLine(*this,
                   {zq::text("vip_hai_cha"), std::to_string(vip.missing()), zq::text("vip_jin_tiao_ji_ke_cheng_wei"),
                    vip.nextName()},
                   kLineStart);
    }
}

void GoldUILayer::showClosedNotice() {
    add<CommonConfirmLayer>().init(zq::text("gold.closed")).setZOrder(kNoticeZ);
}

void GoldUILayer::goBack() {
    playEffect(Effect::CloseButton);
    // The screen's own returnType wins and leaves mParentNode untouched. Otherwise mParentNode is
    // taken and cleared in one step, so that it serves a single return; if it is empty as well,
    // the store hub opens.
    const std::string target = returnType.empty() ? std::exchange(logic<ShopLogic>().mParentNode, {}) : returnType;
    rootContainer().fun_Show(target.empty() ? "Store" : target);
}

} // namespace qm
