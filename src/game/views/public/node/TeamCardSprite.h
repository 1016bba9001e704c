#pragma once

#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/text/Label.h"

#include <optional>

namespace qm {

struct CardRow;

/// One slot of a team, 216 x 290 around its origin: a large card, or the picture of an empty slot.
class TeamCardSprite : public Node {
public:
    TeamCardSprite();

    /// Without a row it shows the empty slot. Without a level, that of the row.
    void fun_RefreshWidthCardInfo(const CardRow* row, bool isSupport = false, std::optional<int> cardLevel = {});
    void fun_RefreshSupperCard() { supportMark_->setVisible(true); }
    void fun_initLeaderCardTag();

    Rect localBounds() const override { return Rect::around({}, size()); }

private:
    Handle<Sprite> frame_;
    Handle<Sprite> portrait_;
    Handle<Label> name_;
    Handle<Label> level_;
    Handle<Sprite> jobIcon_;
    Handle<Sprite> emptySlot_;
    Handle<Sprite> supportMark_;
};

} // namespace qm
