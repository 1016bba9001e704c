#include "game/views/public/layer/SortPicker.h"

#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Factories.h"
#include "game/views/public/item/TrainCardSortItem.h"
#include "game/views/public/layer/TrainSortScrollLayer.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {

SortPicker::SortPicker(Options options, std::function<void(int order)> onChosen)
    : options_(std::move(options)), onChosen_(std::move(onChosen)), selected_(options_.first) {
    auto& events = ZoomScrollListener::fun_Instance();
    const std::string& list = options_.list;
    events.fun_regListener(list + ".create", *this, [this](ui::ZoomItem& item) {
        item.addAt<TrainCardSortItem>(item.size().center(), options_.names[orderOf(item.id()) - 1]);
    });
    if (options_.choice == Choice::Turned) {
        events.fun_regListener(list + ".select", *this, [this](ui::ZoomItem& item) { selected_ = orderOf(item.id()); });
    } else {
        events.fun_regListener(list + ".click", *this, [this](ui::ZoomItem& item) {
            if (item.index() != options_.layout.selectionSlot)
                return list_->fun_movetoIndex(item.index());
            choose(orderOf(item.id()));
        });
    }
    addPicker();
    if (options_.opener)
        addOpener(*options_.opener);
}

void SortPicker::addPicker() {
    picker_ = add();
    if (options_.choice == Choice::Turned)
        ui::addMask(*picker_, [this] { choose(selected_); });
    else
        picker_->add<Veil>(options_.veil).blockTouches();
    ui::createImage({.pic = options_.panel, .pos = options_.panelPlace, .parent = picker_.get()}).setTouchEnabled(true);
    if (options_.decorate)
        options_.decorate(*picker_);
    list_ = picker_->addAt<TrainSortScrollLayer>(options_.listCorner, options_.list, options_.frame, options_.layout);
    list_->fun_initialize(2 * std::ssize(options_.names));
}

void SortPicker::addOpener(Vec2 place) {
    picker_->setVisible(false);
    opener_ = ui::createButton({.norPic = "common/btn/a_filterbtn_n.png",
                                .selPic = "common/btn/a_filterbtn_s.png",
                                .font = {{.txt = options_.names[selected_ - 1], .size = 22}},
                                .pos = place,
                                .parent = this},
                               onRelease([this] { open(true); }));
}

void SortPicker::open(bool shown) {
    picker_->setVisible(shown);
    if (options_.onOpen)
        options_.onOpen(shown);
}

void SortPicker::choose(int order) {
    if (opener_) {
        opener_->lbl->setText(options_.names[order - 1]);
        open(false);
    } else {
        removeFromParent();
    }
    if (onChosen_)
        onChosen_(order);
}

int SortPicker::orderOf(int row) const {
    const int orders = static_cast<int>(options_.names.size());
    return (options_.first + row - 2) % orders + 1;
}

} // namespace qm
