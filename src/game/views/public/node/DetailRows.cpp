/*
 * Makes the labels and icons that detail panels share and hands back references to those that the
 * caller fills. The nodes belong to `parent`, so the references are good only while it keeps them.
 */
#include "game/views/public/node/DetailRows.h"

#include "frame/ui/Factories.h"

namespace qm::ui {
namespace {

constexpr double kRowSize = 20;
/// From the icon's middle to the figure's left edge.
constexpr double kFigureGap = 28;

} // namespace

PowerFigure addPowerFigure(Node& parent, Vec2 place) {
    Sprite& icon = createSprite({.pic = "common/a_power_icon.png", .pos = place, .scale = 1.25, .parent = &parent});
    // Anchored at its left edge, 28 right of the icon's middle, so a longer figure grows away from
    // the icon. The 0 stands until the caller sets the power.
    BitmapLabel& figure = createLabelBMFont({.font = "fonts/power_num.fnt",
                                             .txt = 0,
                                             .anchor = Anchor::left,
                                             .pos = place + Vec2{kFigureGap, 0},
                                             .scale = 0.8,
                                             .parent = &parent});
    return {icon, figure};
}

Label& addDetailCaption(Node& parent, const DetailColumns& columns, std::string_view caption, double y) {
    return createLabel({.txt = caption,
                        .size = kRowSize,
                        .color = columns.caption,
                        .anchor = Anchor::left,
                        .pos = {columns.captionX, y},
                        .parent = &parent});
}

Label& addDetailRow(Node& parent, const DetailColumns& columns, std::string_view caption, double y,
                    std::string_view value) {
    // The caption's label is not handed back; a caller that must change it later needs
    // `addDetailCaption` itself.
    addDetailCaption(parent, columns, caption, y);
    return createLabel({.txt = value,
                        .size = kRowSize,
                        .color = columns.value,
                        .maxWidth = columns.valueWidth,
                        .anchor = Anchor::left,
                        .pos = {columns.valueX, y},
                        .parent = &parent});
}

} // namespace qm::ui
