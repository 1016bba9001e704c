/*
 * Creates a row of empty pages and fills just those within one step of the current page. When the
 * page view reports a turn, `turnPage` empties the far pages, passes the newly near ones to
 * `onPageInit` and then calls `onTurn`.
 */
#include "game/views/public/layer/PageScrollLayer.h"

#include "frame/managers/SchedulerManager.h"

namespace qm {
namespace {

constexpr double kSetUpDelay = 0.05;

} // namespace

void PageScrollLayer::layerInit(int pageCount, Size viewSize, Size pageSize, int startIndex) {
    removeNode(scroll_);
    pages_.clear();
    setSize(viewSize);
    scroll_ = add<PageView>(viewSize);
    for (int page = 0; page < pageCount; ++page)
        pages_.push_back({scroll_->addPage(pageSize)});
    scroll_->jumpToPage(startIndex - 1);
    scroll_->onTurn = [this](int) { turnPage(); };
    scheduler::performWithDelayGlobal(
        *scroll_, [this] { scrollToPage(curIndex()); }, kSetUpDelay);
}

void PageScrollLayer::turnPage() {
    for (int index = 1; index <= pageNum(); ++index) {
        Page& page = pages_[index - 1];
        const bool near = std::abs(index - curIndex()) <= 1;
        // Stores the new state and yields the old, so a page that stays near is not filled twice:
        // a turn from 3 to 4 empties 2 and fills 5.
        const bool wasBuilt = std::exchange(page.built, near);
        if (!near)
            page.panel->removeAllChildren();
        else if (!wasBuilt && onPageInit)
            onPageInit(index, *page.panel);
    }
    if (onTurn)
        onTurn(curIndex());
}

} // namespace qm
