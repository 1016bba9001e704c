/*
 * Puts the orders on a panel over a veil and reports the chosen one by number. The constructor
 * builds the veil, the panel and then either a zoom list, which works through named events, or a
 * column of touchable entries. A choice from either ends in `choose`, which closes the picker as
 * its kind demands and calls `onChosen_`. Rows of the zoom list are not orders themselves;
 * `orderOf` translates between them.
 */
#include "game/views/public/layer/SortPicker.h"

#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Factories.h"
#include "game/views/public/item/TrainCardSortItem.h"
#include "game/views/public/layer/TrainSortScrollLayer.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {

// `selected_` reads the member `options_`, which is declared and so initialised before it; the
// parameter has been moved from by then.
SortPicker::SortPicker(Options options, std::function<void(int order)> onChosen)
    : options_(std::move(options)), onChosen_(std::move(onChosen)), selected_(options_.first) {
    addPicker();
    if (options_.opener)
        addOpener(*options_.opener);
}

void SortPicker::addPicker() {
    picker_ = add();
    if (options_.choice == Choice::Turned)
        ui::addMask(*picker_, [this] { choose(selected_); });
    else if (options_.choice == Choice::Pressed)
        ui::addMask(*picker_, [this] { removeFromParent(); });
    else
        picker_->add<Veil>(options_.veil).blockTouches();
    const auto& column = options_.column;
    // With a width of 200, a pitch of 50, a margin of 10 and four orders, the panel becomes 220 by
    // 220.
    const double orders = static_cast<double>(options_.names.size());
    // A column's panel is stretched round it.
    ui::addWindow(
        *picker_, options_.panel,
        column ? std::optional(Size{column->width + 2 * column->margin, column->pitch * orders + 2 * column->margin})
               : std::nullopt)
        .setPosition(options_.panelPlace);
    if (options_.decorate)
        options_.decorate(*picker_);
    if (column)
        addColumn(*column);
    else
        addList();
}

void SortPicker::addList() {
    // The listeners are registered before the list is made, so that events raised while it fills
    // find them.
    auto& events = ZoomScrollListener::fun_Instance();
    const std::string& list = options_.list;
    events.fun_regListener(list + ".create", *this, [this](ui::ZoomItem& item) {
        if (const int order = orderOf(item.id()))
            item.addAt<TrainCardSortItem>(item.size().center(), options_.names[order - 1]);
        else
            item.isEmpty(true);
    });
    if (options_.choice == Choice::Turned) {
        events.fun_regListener(list + ".select", *this, [this](ui::ZoomItem& item) {
            if (const int order = orderOf(item.id()))
                selected_ = order;
        });
    } else {
        // `list_` is still empty at this point, but the listener reads it when a row is tapped.
        // Tapping an empty row in the selection slot does nothing, as its order is 0.
        events.fun_regListener(list + ".click", *this, [this](ui::ZoomItem& item) {
            if (item.index() != options_.layout.selectionSlot)
                return list_->fun_movetoIndex(item.index());
            if (const int order = orderOf(item.id()))
                choose(order);
        });
    }
    const int orders = static_cast<int>(options_.names.size());
    list_ = picker_->addAt<TrainSortScrollLayer>(options_.listCorner, options_.list, options_.frame, options_.layout);
    if (options_.tapDistance)
        list_->fun_setClickMovePix(*options_.tapDistance);
    // Going round, row 1 already holds the current order and no turn is needed. With `once`,
    // selection slot 1 and current order 3 give the index 1 + 3 - 1 = 3.
    list_->fun_initialize(options_.once ? orders : 2 * orders);
    // The first row stands in the selection slot, and the current order as many rows below it.
    if (options_.once && selected_ > 1)
        list_->fun_movetoIndex(options_.layout.selectionSlot + selected_ - 1);
}

void SortPicker::addColumn(const Column& column) {
    const double orders = static_cast<double>(options_.names.size());
    // Starts half the column above the panel's middle: four orders at a pitch of 50 stand at +75,
    // +25, -25 and -75.
    Vec2 place = options_.panelPlace + Vec2{0, column.pitch * (orders - 1) / 2};
    for (int order = 1; order <= orders; ++order) {
        Node& entry = picker_->addAt(place);
        const Handle<Node> light = ui::createSprite({.pic = column.light, .parent = &entry});
        light->setVisible(false);
        lights_.push_back(light);
        ui::createImage({.pic = column.entryPicture, .parent = &entry}, [this, light, order](Node&, TouchPhase phase) {
            if (phase != TouchPhase::Began && phase != TouchPhase::Ended)
                return;
            // Lighting one entry darkens the others. This runs on the lift as well, since a second
            // finger may have lit another entry in between.
            for (const Handle<Node>& each : lights_)
                each->setVisible(each == light);
            if (phase == TouchPhase::Ended)
                choose(order);
        });
        ui::createLabel({.txt = options_.names[order - 1], .size = 22, .color = COLOR::FONT1, .parent = &entry});
        place.y -= column.pitch;
    }
}

void SortPicker::addOpener(Vec2 place) {
    // Hidden directly and not through `open`, so `onOpen` is not told of a closing at the start.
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

// With an opener the picker is merely hidden and can be opened again. Without one it removes
// itself, except for `Pressed`, where the owner does that.
void SortPicker::choose(int order) {
    if (opener_) {
        opener_->lbl->setText(options_.names[order - 1]);
        open(false);
    } else if (options_.choice != Choice::Pressed) {
        removeFromParent();
    }
    if (onChosen_)
        onChosen_(order);
}

// Going round four orders from a current one of 3, rows 1 to 8 give 3, 4, 1, 2, 3, 4, 1, 2. With
// `once`, row 5 of four orders gives 0. Going round needs at least one name, as it divides by
// their number.
int SortPicker::orderOf(int row) const {
    const int orders = static_cast<int>(options_.names.size());
    if (options_.once)
        return row <= orders ? row : 0;
    return (options_.first + row - 2) % orders + 1;
}

} // namespace qm
