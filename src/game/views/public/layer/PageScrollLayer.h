#pragma once

#include "platform/engine/widgets/PageView.h"

#include <functional>
#include <vector>

namespace qm {

/// A page view, anchored at its lower left, that keeps only the current page and its two neighbours filled. Its pages
/// count from 1.
class PageScrollLayer : public Node {
public:
    /// Fills an empty page.
    std::function<void(int index, Node& page)> onPageInit;
    /// Called after each turn, also the one that follows `layerInit`.
    std::function<void(int index)> onTurn;

    /// The first pages are filled a moment later, so the hooks may be set after this.
    void layerInit(int pageCount, Size viewSize, Size pageSize, int startIndex = 1);
    void scrollToPage(int index) { scroll_->scrollToPage(index - 1); }
    int curIndex() const { return scroll_->currentPage() + 1; }
    int pageNum() const { return scroll_->pageCount(); }

private:
    struct Page {
        Handle<Node> panel;
        bool built = false;
    };

    void turnPage();

    Handle<PageView> scroll_;
    std::vector<Page> pages_;
};

} // namespace qm
