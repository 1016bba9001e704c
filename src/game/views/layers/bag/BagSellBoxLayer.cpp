/*
 * Shows the stacks marked for sale in one tab and their price. The marks themselves are the only
 * record of what is in the box: adding or removing sets a mark, and `update_Layer` then rebuilds
 * list and price from all marks of the tab.
 */
#include "game/views/layers/bag/BagSellBoxLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagUILayer.h"
#include "game/views/layers/bag/ListLineItem.h"
#include "platform/engine/widgets/ListView.h"

namespace qm {
namespace {

constexpr Rect kList{89, 168, ListLineItem::kSize.width, 352};

} // namespace

BagSellBoxLayer::BagSellBoxLayer(BagKind tab) : tab_(tab) {
    list_ = addAt<ListView>({kList.x, kList.y}, Size(kList.width, kList.height));
    addButton(Foot::Left, "lchar_fan_hui", [] { logic<BagLogic>().layer->ShowSellBox(false); });
    addButton(Foot::Right, "lchar_que_ding", [] { logic<BagLogic>().fun_Sell(); });
    update_Layer();
}

void BagSellBoxLayer::add_Item(int id) {
    // An id that is no longer in the tab marks nothing, but the box is still redrawn. The item
    // found here is a local object, so the mark must outlast it to reach the redraw.
    if (const std::optional<BagItem> item = BagItem::find(tab_, id))
        item->setSaleMark(item->num);
    update_Layer();
}

void BagSellBoxLayer::remove_Item(int id) {
    if (const std::optional<BagItem> item = BagItem::find(tab_, id))
        item->setSaleMark(std::nullopt);
    update_Layer();
}

void BagSellBoxLayer::update_Layer() {
    std::vector<BagItem> marked = BagItem::list(tab_);
    std::erase_if(marked, [](const BagItem& item) { return !item.saleMark(); });
    list_->removeAllItems();
    // Lines count from 1; with nothing marked, the list stays empty.
    for (int line = 1; line <= ListLineItem::fun_CountLine(marked); ++line)
        list_->pushItem<ListLineItem>(marked, line, BagItemNode::Use::SellBox);
    list_->refreshView();
    showPrice(logic<BagLogic>().getSellPrice(tab_));
}

} // namespace qm
