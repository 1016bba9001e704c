#pragma once

#include "platform/engine/widgets/ScrollView.h"

#include <functional>

namespace qm {

/// Pages side by side, of which one at a time rests in the view. A drag turns at most one page. They count from 0.
class PageView : public ScrollView {
public:
    explicit PageView(Size size);

    /// Makes an empty page after the last, in the middle of its share of the content.
    Node& addPage(Size pageSize);
    int pageCount() const { return pageCount_; }
    /// The page in the view, or on its way there.
    int currentPage() const { return current_; }

    /// Both take the nearest page for one that does not exist. Only the first is followed by `onTurn`.
    void scrollToPage(int page);
    void jumpToPage(int page);

    /// Called whenever a turn has ended, also on the page that it began on.
    std::function<void(int page)> onTurn;

protected:
    void released(Vec2 velocity) override;
    void cameToRest() override;

private:
    Vec2 choose(int page);

    int pageCount_ = 0;
    int current_ = 0;
};

} // namespace qm
