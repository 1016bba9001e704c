#pragma once

#include "platform/native/ui/ZoomScrollView.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// A named zoom list, whose events go to the handlers that are registered with `ZoomScrollListener` under
/// "<name>.create" and so on. It is the base of every wrapper, and serves as one where only the layout differs.
class ZoomListLayer : public Node {
public:
    /// The list stands at `listPos`, and has at least `minimumCount` items: those beyond the real total are to be
    /// marked empty.
    ZoomListLayer(std::string delegateName, ui::ZoomLayout layout, int minimumCount = 0, Vec2 listPos = {},
                  std::string_view selectPicture = {});

    /// Without a count it rebuilds the items that it has.
    void fun_initialize(std::optional<int> count = {});
    /// The real number of entries.
    int totalCount() const { return totalCount_; }

    void fun_setTouch(bool enabled) { list_.setTouch(enabled); }
    void fun_itemChange() { list_.itemChange(); }
    void fun_movetoIndex(int slot) { list_.movetoIndex(slot); }
    void fun_setClickMovePix(double points) { list_.setClickMovePix(points); }
    void fun_pushExceptClickRect(const Rect& rect) { list_.pushExceptClickRect(rect); }
    ui::ZoomScrollView& list() const { return list_; }

private:
    ui::ZoomScrollView& list_;
    int minimumCount_;
    int totalCount_ = 0;
};

} // namespace qm
