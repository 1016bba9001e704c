#pragma once

#include "platform/engine/widgets/ListView.h"
#include "platform/native/ui/ZoomScrollView.h"

#include <functional>
#include <string_view>

namespace qm::ui {

/// The chat list: rows of their own heights one under another, the newest at the bottom, dragged up and down. Anchored
/// at its lower left. A row is a `ZoomItem` of the row template's size, numbered from 1 since the last `clear`, which
/// the "create" event fills and sizes as its content needs. While the bottom is in view, a new row keeps it there; a
/// player who has dragged back to older rows stays with them.
class ChatScrollView : public Node {
public:
    using Delegate = std::function<void(std::string_view event, ZoomItem&)>;

    /// Keeps the newest `most` rows.
    ChatScrollView(Size viewSize, Size rowTemplate, int most, Delegate delegate);

    void clear();
    /// Appends `count` rows, raising "create" for each.
    void add(int count = 1);
    int rowCount() const { return static_cast<int>(list_.items().size()); }

private:
    ListView& list_;
    Size rowTemplate_;
    int most_;
    Delegate delegate_;
    int made_ = 0;
};

} // namespace qm::ui
