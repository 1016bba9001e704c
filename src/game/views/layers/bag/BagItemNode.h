#pragma once

#include "game/data/bag/BagItem.h"
#include "platform/engine/Node.h"

namespace qm {

class BitmapLabel;
class ButtonLayer;
class Sprite;

/// A cell that shows one stack, centred on the node's position.
class BagItemNode : public Node {
public:
    enum class Use {
        /// In the bag's list: a tap selects it, or ticks it for a sale of several.
        List,
        /// In the sell box: it shows the marked count, and a tap opens the sell dialog.
        SellBox,
        /// Only the picture, without numbers or taps. It needs no more of its item than `kind`, `pic` and `rank`.
        Picture,
    };

    const BagItem mData;

    BagItemNode(BagItem data, Use use);

    void update_ItemNum(int count);
    /// Makes it the bag logic's selected cell.
    void select();
    /// Shows or hides the check box of the sale of several, unticked.
    void changeBtnState(bool multiple);

private:
    ButtonLayer& addIcon();
    void itemClicked();
    void showTick(bool ticked);

    Use use_;
    bool ticked_ = false;
    Handle<BitmapLabel> count_;
    Handle<Node> selectedIcon_;
    Handle<Sprite> mulIcon_;
};

} // namespace qm
