/*
 * Shows one tab's items line by line through two listeners, one that fills a new line and one that
 * updates a line on show. Both read `multiple_`, so lines made later match the current mode.
 */
#include "game/views/layers/bag/BagScrollLayer.h"

#include "frame/managers/ZoomScrollListener.h"
#include "game/views/layers/bag/ListLineItem.h"

namespace qm {
namespace {

constexpr int kLeastLines = 6;
constexpr double kClickDistance = 15;

} // namespace

BagScrollLayer::BagScrollLayer(const std::string& delegateName, BagKind tab, std::string_view selectPicture)
    : ZoomListLayer(delegateName,
                    {.viewSize = {326, 415}, .itemSize = {326, 110}, .totalCount = kLeastLines, .visibleCount = 4},
                    kLeastLines, {}, selectPicture),
      items_(BagItem::list(tab)) {
    // Registered before `fun_initialize`, so that lines made during it already find their
    // listeners.
    auto& listeners = ZoomScrollListener::fun_Instance();
    listeners.fun_regListener(delegateName + ".create", *this, [this](ui::ZoomItem& item) { createLine(item); });
    listeners.fun_regListener(delegateName + ".change", *this, [this](ui::ZoomItem& item) { changeLine(item); });
    fun_setClickMovePix(kClickDistance);
    fun_initialize(ListLineItem::fun_CountLine(items_));
}

void BagScrollLayer::setMultiple(bool multiple) {
    multiple_ = multiple;
    fun_itemChange();
}

void BagScrollLayer::createLine(ui::ZoomItem& item) const {
    // Line ids count from 1, so an id above the total is a filler without cells.
    item.isEmpty(item.id() > totalCount());
    if (!item.isEmpty()) {
        item.addAt<ListLineItem>(item.size().center() - ListLineItem::kSize.center(), items_, item.id());
        // New cells have no check boxes yet, so a line created during a sale of several gets them
        // here.
        changeLine(item);
    }
}

void BagScrollLayer::changeLine(const ui::ZoomItem& item) const {
    // Filler lines hold no `ListLineItem` and are passed over.
    if (const auto* line = item.content<ListLineItem>()) {
        for (const Handle<BagItemNode>& cell : line->cells())
            cell->changeBtnState(multiple_);
    }
}

} // namespace qm
