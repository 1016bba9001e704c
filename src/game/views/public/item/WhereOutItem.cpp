/*
 * Reads the places where something drops from one string and shows a place either as a button or
 * as plain text. Each item is filled by one of the two init methods, and both add children without
 * removing earlier ones.
 */
#include "game/views/public/item/WhereOutItem.h"

#include "frame/ui/Factories.h"
#include "util/Text.h"

namespace qm {

std::vector<WhereOut> WhereOut::parse(std::string_view whereOut) {
    std::vector<WhereOut> places;
    for (const std::string& entry : split(whereOut, ";")) {
        std::vector<std::string> fields = split(entry, ",");
        // Short entries are padded with empty fields, so the indices below always exist.
        // "1,305,Forest,Hard" gives a marked place with section 305, and an entry without a label
        // is dropped.
        fields.resize(4);
        if (!fields[2].empty())
            places.push_back({tonum(fields[0]) != 0, toint(fields[1]), fields[2], fields[3]});
    }
    return places;
}

void WhereOutItem::init(const WhereOut& place, std::function<void(const WhereOut&)> onTap) {
    // The handler holds its own copy of the place, so the caller's may go away.
    ui::createButton({.norPic = "train_ui/list_bg.png",
                      .font = {{.txt = place.label, .size = 20, .color = COLOR::FONT1}},
                      .size = kRowSize,
                      .parent = this},
                     onRelease([place, onTap = std::move(onTap)] { onTap(place); }));
}

void WhereOutItem::init_Label(const WhereOut& place, double width) {
    constexpr double kNoteSize = 18;
    constexpr double kGap = 4;
    // The note's room is set aside first: with a width of 200 and a note 40 wide, the label may
    // take 156.
    const double noteWidth = place.marked ? kGap + Label::widthOf(place.note, kNoteSize) : 0;
    const Label& label = ui::createLabel({.txt = place.label,
                                          .size = 20,
                                          .color = COLOR::FONT1,
                                          .maxWidth = width - noteWidth,
                                          .anchor = Anchor::left,
                                          .parent = this});
    if (place.marked) {
        ui::createLabel({.txt = place.note,
                         .size = kNoteSize,
                         .color = COLOR::FONT2,
                         .anchor = Anchor::left,
                         .pos = {label.size().width + kGap, 0},
                         .parent = this});
    }
}

} // namespace qm
