/*
 * Shows the VIP levels as pages, with a row of dots below that marks the current one. Levels start
 * at 0 and pages at 1, so every step between the two adds or takes away 1. Each page is built from
 * its level's row: the heading, the threshold and a list of privileges.
 */
#include "game/views/layers/store/VipInfoPageLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/store/VipProgress.h"
#include "platform/engine/widgets/ListView.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Size kView{580, 353};
constexpr Size kPage{554, 353};
constexpr double kDotStep = 35;
constexpr double kDotHeight = -32;

constexpr Vec2 kLevelSeam{252, 306};
constexpr Vec2 kHeadingWord{304, 306};
constexpr Vec2 kThresholdPlace{277, 244};
constexpr Rect kPrivileges{46, 32, 463, 173};

// Counts from the highest id and not from the number of rows: a highest id of 12 gives 13 pages,
// and a gap in the ids still takes up a page. An empty table gives one page.
int levelCount() {
    int highest = 0;
    for (const VipRow& row : staticData().VipData)
        highest = std::max(highest, row.sysId);
    return highest + 1;
}

} // namespace

VipInfoLayer::VipInfoLayer(const VipRow& row) : Node(kPage) {
    addAt<Sprite>(kPage.center(), "vip_ui/vip_bg.png");
    addHeading(row);
    addPrivileges(row);
}

void VipInfoLayer::addHeading(const VipRow& row) {
    addVipLevel(*this, row.sysId, kLevelSeam);
    ui::createLabel({.language = "gold.vip.pay",
                     .size = 30,
                     .stroke = 2,
                     .anchor = Anchor::left,
                     .pos = kHeadingWord,
                     .parent = this});
    ui::createLabel({.txt = ui::textOf("vip_lei_ji_dui_huan", row.gold),
                     .color = COLOR::FONT1,
                     .pos = kThresholdPlace,
                     .parent = this});
}

void VipInfoLayer::addPrivileges(const VipRow& row) {
    auto& list = addAt<ListView>(kPrivileges.origin(), kPrivileges.size());
    // The description holds all privileges in one string, parted by semicolons; each part becomes
    // a line of its own in the list.
    for (const std::string& line : split(row.describe, ";")) {
        list.appendItem(ui::createRichText({.txt = line,
                                            .contentSize = {kPrivileges.width, 0},
                                            .color = COLOR::FONT1,
                                            .size = 18,
                                            .align = Align::Center,
                                            .parent = &list.content()}));
    }
    list.refreshView();
}

// The level given is the one to open at: level 3 starts on page 4.
VipInfoPageLayer::VipInfoPageLayer(int level) : ArrowPages(levelCount(), kView, kPage, level + 1) {
    onPageInit = [](int index, Node& page) { page.add<VipInfoLayer>(staticData().VipData.orBlank(index - 1)); };
    // Centres the row of dots under the view. With 13 pages it is (580 - 12 * 35) / 2 = 80, and
    // the last dot stands at 500, as far from the right edge.
    const double firstDot = (kView.width - (pageNum() - 1) * kDotStep) / 2;
    for (int dot = 0; dot < pageNum(); ++dot) {
        const Vec2 place(firstDot + dot * kDotStep, kDotHeight);
        addAt<Sprite>(place, "vip_ui/circle_bg.png");
        // The yellow mark lies on the same spot as its circle and stays hidden until turned()
        // picks it.
        points.emplace_back(addAt<Sprite>(place, "vip_ui/yellowcircle.png"))->setVisible(false);
    }
}

void VipInfoPageLayer::turned(int index) {
    // The base call keeps the arrows up to date; without it they would no longer follow the page.
    ArrowPages::turned(index);
    int page = 0;
    // The count is raised before it is compared, so the first dot stands for page 1 and exactly
    // the dot of the current page is shown.
    for (const Handle<Node>& dot : points)
        dot->setVisible(++page == index);
}

} // namespace qm
