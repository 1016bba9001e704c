#pragma once

#include "game/data/bag/BagItem.h"
#include "game/views/layers/bag/BagDialog.h"

namespace qm {

class Label;

/// Offers to make one piece of equipment from its fragments. It stays open, so that the player can make another.
class ComposeDialogLayer : public BagDialog {
public:
    explicit ComposeDialogLayer(BagItem fragments);

    /// Shows how many fragments the bag holds now.
    void update_Layer();

private:
    void addPiece(BagKind kind, Vec2 place);
    void confirm() const;

    BagItem fragments_;
    Amount needGold_;
    Handle<Label> count_;
};

} // namespace qm
