/*
 * Appends chat rows to a list view, has the delegate fill each one, and then drops the oldest rows
 * beyond the limit.
 */
#include "platform/native/ui/ChatScrollView.h"

#include <algorithm>

namespace qm::ui {
namespace {

/// How near the bottom the content may be and still count as showing it.
constexpr double kBottomSlack = 2;

} // namespace

ChatScrollView::ChatScrollView(Size viewSize, Size rowTemplate, int most, Delegate delegate)
    : Node(viewSize),
      list_(Node::add<ListView>(viewSize)),
      rowTemplate_(rowTemplate),
      most_(std::max(most, 1)),
      delegate_(std::move(delegate)) {
    list_.setItemAlign(Align::Left);
    list_.setBounce(true);
}

void ChatScrollView::clear() {
    list_.removeAllItems();
    made_ = 0;
}

void ChatScrollView::add(int count) {
    // Asked before any row is added, because new rows move the bottom away. An offset of -1 still
    // counts as the bottom, -3 does not.
    const bool atBottom = list_.contentPosition().y >= -kBottomSlack;
    for (int i = 0; i < count; ++i) {
        ZoomItem& row = list_.pushItem<ZoomItem>(rowTemplate_, ++made_);
        delegate_("create", row);
    }
    std::vector<Node*> rows = list_.items();
    // With 52 rows and a limit of 50, rows 0 and 1 go.
    for (std::size_t i = 0; i + most_ < rows.size(); ++i)
        rows[i]->removeFromParent();
    list_.refreshView();
    if (atBottom)
        list_.jumpToBottom();
}

} // namespace qm::ui
