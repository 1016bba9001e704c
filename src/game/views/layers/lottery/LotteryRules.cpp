/*
 * Fills a scrolling list with two paragraphs of rules around a legend of seven reel symbols, on a
 * panel inherited from LandAwardIntro. The texts are looked up by key.
 */
#include "game/views/layers/lottery/LotteryRules.h"

#include "frame/ui/Factories.h"
#include "game/views/layers/lottery/SlotIcon.h"
#include "platform/engine/widgets/ListView.h"

namespace qm {
namespace {

// The number is the one SlotIcon picks its picture by, so the name beside it must fit that
// picture.
struct Symbol {
    int number;
    const char* nameKey;
};

constexpr Rect kScrollArea{160, 152, 640, 280};
constexpr double kTextWidth = 420;
constexpr Size kLegendCell{160, 76};

void addParagraph(ListView& list, std::string_view key) {
    list.appendItem(ui::createLabel(
        {.language = key, .color = COLOR::FONT1, .dimensions = {kTextWidth, 0}, .parent = &list.content()}));
}

// Four symbols make a row of 640, the full width of the list, so a fifth would stick out. Icons
// stand at x 38, 198, 358 and 518, each with its name 38 further right.
void addLegendRow(ListView& list, std::initializer_list<Symbol> symbols) {
    Node& row = list.pushItem(Size(kLegendCell.width * static_cast<double>(symbols.size()), kLegendCell.height));
    Vec2 place(kLegendCell.height / 2, kLegendCell.height / 2);
    for (const Symbol& symbol : symbols) {
        row.addAt<SlotIcon>(place, symbol.number);
        ui::createLabel({.language = symbol.nameKey,
                         .size = 18,
                         .color = COLOR::FONT1,
                         .anchor = Anchor::left,
                         .pos = place + Vec2(kLegendCell.height / 2, 0),
                         .parent = &row});
        place.x += kLegendCell.width;
    }
}

} // namespace

LotteryRules::LotteryRules() : LandAwardIntro({.title = "lchar_lao_hu_ji_gui_ze", .intro = "lchar_kong_ge"}) {
    bg->setPicture("lottery_ui/a_bgs.png");
    auto& list = addAt<ListView>(kScrollArea.origin(), kScrollArea.size());
    list.setBounce(true);
    list.setItemMargin(8);
    list.showScrollBar();
    addParagraph(list, "lchar_lao_hu_ji_gui_ze_nei_rong_1");
    addLegendRow(list, {{6, "lchar_gao_ji_zhuang_bei"},
                        {7, "lchar_di_ji_zhuang_bei"},
                        {4, "lchar_ying_xiong_sui_pian"},
                        {5, "lchar_ying_xiong"}});
    addLegendRow(list, {{3, "lchar_fu_mo_dao_ju"}, {1, "lchar_jin_bi_dao_ju"}, {2, "lchar_jing_yan_dao_ju"}});
    addParagraph(list, "lchar_lao_hu_ji_gui_ze_nei_rong_2");
    // Comes after the last item so that the layout covers them all before the list jumps to its
    // top.
    list.refreshView();
    list.jumpToTop();
}

} // namespace qm
