/*
 * Lays out a row in one of two states: large with its details, or small and shifted right by its
 * distance from the selection. The constructor sets neither, so one of the two convert methods has
 * to run before the row is shown. Both small placements, by distance and by `move`, go through
 * `shiftBy`, which keeps the name on the plate.
 */
#include "game/views/layers/task/WheelEntry.h"

#include "frame/ui/Factories.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr double kTwoAwayShift = 60;
constexpr double kSmallNameSize = 20;
constexpr double kSmallNameLeft = 28;
constexpr Vec2 kEnterMark{340, 60};

} // namespace

WheelEntry::WheelEntry(int id, std::string_view name, Look look)
    : Node({look.width, kHeight}),
      id_(id),
      look_(look),
      plate_(ui::createButton({.anchor = Anchor::left, .parent = this}, onRelease([this] { tapped(); }))),
      name_(ui::createLabel(
          {.txt = name, .fontName = FONT::TE_HEI, .color = COLOR::FONT4, .anchor = Anchor::left, .parent = this})),
      details_(add()) {
    setAnchor(Anchor::center);
}

WheelEntry::Pictures WheelEntry::pictures() const {
    const auto path = [this](char state) { return fmt::format("task_ui/res/{}_{}.png", look_.stem, state); };
    return {path('0'), path('n'), path('s')};
}

void WheelEntry::convertToSelect() {
    isSelect_ = true;
    setSize({look_.selectedWidth, kSelectedHeight});
    const Pictures plate = pictures();
    plate_.setPictures(plate.selected, plate.pressed);
    plate_.setSize({look_.selectedWidth, plate_.size().height});
    plate_.setPosition(0, kSelectedHeight / 2);
    name_.setFontSize(look_.nameSize);
    name_.setPosition(look_.namePlace);
    details_.setVisible(true);
}

// With the default look the plate's left edge lies at 216 for a neighbour, at 276 two places away,
// and at 513 further off, where the selected plate ends.
void WheelEntry::convertToDefult(int distance) {
    isSelect_ = false;
    setSize({look_.width, kHeight});
    const std::string plate = pictures().small;
    plate_.setPictures(plate, plate);
    plate_.setSize({look_.width, plate_.size().height});
    name_.setFontSize(kSmallNameSize);
    details_.setVisible(false);
    shiftBy(distance > 2 ? look_.width : distance == 2 ? kTwoAwayShift : 0);
}

// Continues from the shift that `convertToDefult` gives two places away: factor 1 gives 60, factor
// 0.7 gives 80.
void WheelEntry::move(double factor) {
    shiftBy(kTwoAwayShift + 20 * (1 - factor) / 0.3);
}

// The name is placed from the plate's position, so the plate has to move first.
void WheelEntry::shiftBy(double offset) {
    plate_.setPosition(look_.selectedWidth - look_.width + offset, kHeight / 2);
    name_.setPosition(plate_.position() + Vec2(kSmallNameLeft, 0));
}

Label& WheelEntry::addDetail(std::string_view text, double fontSize, Vec2 place) {
    return ui::createLabel({.txt = text,
                            .size = fontSize,
                            .color = COLOR::FONT1,
                            .anchor = Anchor::left,
                            .pos = place,
                            .parent = &details_});
}

Node& WheelEntry::addEnterMark() {
    return details_.addAt<Sprite>(kEnterMark, "task_ui/res/click_n.png");
}

} // namespace qm
