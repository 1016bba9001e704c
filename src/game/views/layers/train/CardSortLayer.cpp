/*
 * Offers the sort orders in a looping list that starts at the current one. The list's "create"
 * event puts a name into each row and its "select" event records the chosen order; both turn a row
 * number into an order through tagOf, so the name shown and the value reported agree. The choice
 * is handed over only when the mask is tapped.
 */
#include "game/views/layers/train/CardSortLayer.h"

#include "game/data/card/Training.h"
#include "game/views/public/layer/DialogParts.h"
#include "managers/ZoomScrollListener.h"
#include "util/ui/Factories.h"

namespace qm {
namespace {

// The index is the numeric value of CardOrder, which is cast both ways, so the names must stay in
// step with the enum.
constexpr Numbered<const char*, 5> kSortNames{{"战斗力", "等级", "品质", "星级", "碎片"}};
constexpr Vec2 kPanel{204, 240};
constexpr Vec2 kListCorner{79, 92};
constexpr Vec2 kHighlight{204, 270};
constexpr Vec2 kHint{204, 432};

} // namespace

TrainCardSortItem::TrainCardSortItem(std::string_view text) {
    ui::createLabel({.txt = text, .size = 22, .fontName = FONT::TE_HEI, .color = COLOR::FONT1, .parent = this});
}

// A value outside the names falls back to order 1. selectItemId_ is set from firstTag_ and so
// relies on being declared after it.
CardSortLayer::CardSortLayer(CardOrder current, std::function<void(CardOrder)> onClose)
    : firstTag_(kSortNames.has(static_cast<int>(current)) ? static_cast<int>(current) : 1), selectItemId_(firstTag_) {
    ui::addMask(*this, [this, onClose = std::move(onClose)] {
        // Reports before removing, because removal may destroy the layer and this lambda with it.
        onClose(static_cast<CardOrder>(selectItemId_));
        removeFromParent();
    });
    addPanel();

    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("cardsort.create", *this, [this](ui::ZoomItem& item) {
        item.addAt<TrainCardSortItem>(item.size().center(), kSortNames[tagOf(item.id())]);
    });
    events.fun_regListener("cardsort.select", *this, [this](ui::ZoomItem& item) { selectItemId_ = tagOf(item.id()); });
    // Two rounds of the names, 10 rows, so that each order in the first round still has rows
    // beneath it when it stands at the top.
    addAt<TrainSortScrollLayer>(kListCorner, "cardsort").fun_initialize(2 * kSortNames.size());
}

void CardSortLayer::addPanel() {
    ui::createImage({.pic = "train_ui/a_filter_bg.png", .pos = kPanel, .parent = this}).setTouchEnabled(true);
    ui::createSprites(*this, "train_ui/",
                      {{"search_input.png", {178, 356}}, {"search_n.png", {306, 356}}, {"a_filter_s.png", kHighlight}},
                      Anchor::center);
    ui::createNineSlice({.pic = "bag_ui/price_bg.png", .size = {330, 44}, .pos = kHint, .parent = this});
    ui::createLabel({.language = "train.sort.hint", .color = COLOR::FONT7, .pos = kHint, .parent = this});
}

int CardSortLayer::tagOf(int row) const {
    // With firstTag_ 4, rows 1, 2 and 3 give 4, 5 and 1. firstTag_ must not change while the list
    // is open, or existing rows would no longer match their names.
    return (firstTag_ + row - 2) % kSortNames.size() + 1;
}

} // namespace qm
