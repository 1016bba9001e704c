#pragma once

#include "game/views/public/layer/DialogParts.h"
#include "platform/native/ui/ZoomScrollView.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Button;
class ZoomListLayer;

/// A picker of one order among a few, on the design area: the orders on a panel over a veil that takes every touch,
/// in a zoom list or in a column. It tells the order chosen by its number, from 1. The screen that offers the orders
/// makes it with its own options.
class SortPicker : public Layer {
public:
    /// How the player chooses.
    enum class Choice {
        /// Turns the list to an order and taps the veil, which plays the close sound. The picker then removes itself.
        Turned,
        /// Taps the order in the selection slot; a tap on another only turns the list to it. The picker then closes,
        /// and has no cancel.
        Tapped,
        /// Touches an order of the column, which lights it, and lifts the finger on it. The picker stays until its
        /// owner removes it; a tap on the veil plays the close sound and removes it with no choice.
        Pressed,
    };

    /// Orders that stand still, one below the other round the panel's middle, in place of the zoom list.
    struct Column {
        /// The width of the orders, and the distance from one to the next.
        double width = 0;
        double pitch = 0;
        /// The touch area of each.
        std::string_view entryPicture;
        /// What lights the touched order.
        std::string_view light;
        /// The panel is stretched to the column and so much more on every side.
        double margin = 0;
    };

    struct Options {
        /// The zoom list's name, which its events carry.
        std::string list;
        /// The orders' texts, that of order n at n - 1.
        std::vector<std::string> names;
        /// The current order. The zoom list starts in it.
        int first = 1;
        Choice choice = Choice::Turned;
        ui::ZoomLayout layout{{250, 224}, {250, 51}, 5, 4, 1, {}};
        /// The zoom list holds each order once, from its first row, and its other rows are empty; otherwise each
        /// order twice, going round from the current one.
        bool once = false;
        /// With `Choice::Pressed`, the orders stand in this column, and the zoom list's options are not read.
        std::optional<Column> column;
        /// The panel's picture, and its middle.
        std::string_view panel;
        Vec2 panelPlace;
        /// The list's lower left.
        Vec2 listCorner;
        /// The frame that the list draws round its selection slot, if any.
        std::string_view frame;
        /// A touch on the zoom list that moves no further than this is a tap, not a turn; the list's own by default.
        std::optional<double> tapDistance;
        /// The opacity of the veil of a picker that is chosen from by a tap. The other kinds dim as dialogs do.
        int veil = ui::kDimOpacity;
        /// Adds what else stands on the panel, under the orders.
        std::function<void(Node& picker)> decorate;
        /// With a place, the picker starts closed behind a button there that names the order chosen, and opens on its
        /// tap.
        std::optional<Vec2> opener;
        /// Hears that the picker opens (true) and closes: the host's own list takes no touches while it is open.
        std::function<void(bool)> onOpen;
    };

    SortPicker(Options options, std::function<void(int order)> onChosen);

private:
    void addPicker();
    void addList();
    void addColumn(const Column& column);
    void addOpener(Vec2 place);
    void open(bool shown);
    void choose(int order);
    /// The order of a row, from 1 to the number of orders; 0 for an empty row.
    int orderOf(int row) const;

    Options options_;
    std::function<void(int)> onChosen_;
    int selected_;
    Handle<Node> picker_;
    Handle<ZoomListLayer> list_;
    std::vector<Handle<Node>> lights_;
    Handle<Button> opener_;
};

} // namespace qm
