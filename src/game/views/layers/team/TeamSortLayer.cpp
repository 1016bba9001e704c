/*
 * Opens a wheel of sort options and tells the host which one is chosen. A tap on a row outside the
 * middle slot just turns the wheel to it; a tap on the row in that slot sets the button's text,
 * closes the picker and calls the host. Until then the button shows the first option and the host
 * has heard of none.
 */
#include "game/views/layers/team/TeamSortLayer.h"

#include "game/views/layers/train/CardSortLayer.h"
#include "managers/ZoomScrollListener.h"
#include "platform/engine/nodes/Shapes.h"
#include "util/Numbered.h"
#include "util/ui/Factories.h"

namespace qm {
namespace {

constexpr Numbered<const char*, 5> kOptions{{"品质升序", "品质降序", "等级降序", "战斗力升序", "战斗力降序"}};
constexpr Vec2 kButton{88, 32};
constexpr Vec2 kPanel{204, 240};
constexpr Size kView{250, 260};
constexpr Size kRow{250, 52};
// Five rows of 52 fill the view's height of 260, which makes slot 3 the middle one.
constexpr int kSelectedSlot = 3;

// The wheel holds ten items for five options: ids 1 and 6 both give 1, ids 5 and 10 both give 5.
int optionOf(const ui::ZoomItem& item) {
    return (item.id() - 1) % kOptions.size() + 1;
}

} // namespace

TeamSortLayer::TeamSortLayer(Host host) : host_(std::move(host)) {
    button_ = ui::createButton({.norPic = "common/btn/a_filterbtn_n.png",
                                .selPic = "common/btn/a_filterbtn_s.png",
                                .font = {{.txt = kOptions[1], .size = 22}},
                                .pos = kButton,
                                .parent = this},
                               onRelease([this] { showPicker(true); }));
    auto& events = ZoomScrollListener::fun_Instance();
    // Registered ahead of `addPicker`, whose list is given the same "teamSort" prefix.
    events.fun_regListener("teamSort.create", *this, [](ui::ZoomItem& item) {
        item.addAt<TrainCardSortItem>(item.size().center(), kOptions[optionOf(item)]);
    });
    events.fun_regListener("teamSort.click", *this, [this](ui::ZoomItem& item) {
        if (item.index() != kSelectedSlot)
            return list_->fun_movetoIndex(item.index());
        button_->lbl->setText(kOptions[optionOf(item)]);
        showPicker(false);
        host_.fun_onSort(optionOf(item));
    });
    addPicker();
}

void TeamSortLayer::addPicker() {
    picker_ = add();
    picker_->setVisible(false);
    picker_->add<Veil>(200).blockTouches();
    picker_->addAt<Sprite>(kPanel, "common/sort/a_filter_bg.png");
    list_ = picker_->addAt<TrainSortScrollLayer>(
        kPanel - kView.center(), "teamSort", "common/sort/a_filter_s.png",
        ui::ZoomLayout{kView, kRow, 2 * kOptions.size(), kOptions.size(), kSelectedSlot, {}});
    list_->fun_initialize();
}

// The host's own scrolling is switched off for as long as the picker is open.
void TeamSortLayer::showPicker(bool shown) {
    picker_->setVisible(shown);
    host_.fun_SetScrollTouch(!shown);
}

} // namespace qm
