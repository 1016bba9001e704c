#include "game/views/layers/lottery/SlotItem.h"

#include "frame/ui/Factories.h"
#include "game/data/lottery/TigerMainInfo.h"
#include "game/views/layers/lottery/SlotIcon.h"
#include "game/views/layers/store/GoodsIcon.h"
#include "platform/engine/widgets/Panel.h"

namespace qm {
namespace {

constexpr Vec2 kNamePlace{0, -70};
constexpr double kNameWidth = 124;
/// The count begins here, on the picture, so that it fades with it.
constexpr Vec2 kCountStart{27, -27};

} // namespace

SlotItem::SlotItem(const Prize& prize) {
    item = addGoodsIcon(*this, prize.itemData);
    item->title = prize.itemData.name;
    item->intro = prize.itemData.description;
    item->setVisible(false);
    if (prize.num != 0) {
        item->intCurNum(prize.num);
        item->lbl_num->setAnchor(Anchor::left);
        item->lbl_num->setPosition(kCountStart);
    }
    ui::createLabel({.txt = prize.itemData.title(),
                     .size = 22,
                     .stroke = 2,
                     .maxWidth = kNameWidth,
                     .pos = kNamePlace,
                     .parent = item.get()});

    // The picture lets its touches through, and they must not reach what lies behind the prize.
    auto& shield = item->addAt<Panel>(-IconNode::kSize.center(), IconNode::kSize);
    shield.setZOrder(-1);
    shield.setTouchEnabled(true);

    symbol_ = add<SlotIcon>(prize.imgIndex);
}

void SlotItem::reveal() {
    item->setVisible(true);
    act_FadeIn(*item);
    symbol_->remove_FadeOut();
}

} // namespace qm
