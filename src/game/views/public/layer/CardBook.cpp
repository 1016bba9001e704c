/*
 * Keeps one list of entries and shows it through two pages, the left at pageIndex_ and the right
 * at the number after it. New entries go through updata_Content, which returns to page 1 and makes
 * both pages build new cells; an arrow tap goes through turn, which moves two pages and lets cells
 * be reused. Both end in updatePageArrow, which must see the new index and entry count.
 */
#include "game/views/public/layer/CardBook.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr Rect kBook{70, 20, 820, 525};
constexpr Vec2 kMiddle{480, 282};
constexpr Vec2 kToPage{196, 0};
constexpr Vec2 kToArrow{416, 0};

} // namespace

CardBook::CardBook(const CardBookListener& listener, CardBookMode mode, const CardBookCells& cells) : mode_(mode) {
    add<Veil>(150);
    addAt<Sprite>(kMiddle, "common/cards_book/window_book.png");
    listenTouches({.began =
                       [this](const Touch& touch) {
                           if (!kBook.contains(toLocal(touch.location)))
                               touchedOutside();
                           return true;
                       },
                   .swallow = true});
    leftPage_ = addAt<CardBookPage>(kMiddle - kToPage, listener, cells);
    rightPage_ = addAt<CardBookPage>(kMiddle + kToPage, listener, cells);
    leftArrow_ = &addArrow(kMiddle - kToArrow, -2);
    rightArrow_ = &addArrow(kMiddle + kToArrow, 2);
    // With no entries maxPageIndex is 0, so both arrows start hidden and the pages have no cells.
    updata_Content({});
}

Button& CardBook::addArrow(Vec2 place, int pages) {
    Button& arrow = ui::createButton({.norPic = "common/cards_book/turn_n.png", .pos = place, .parent = this},
                                     onRelease([this, pages] { turn(pages); }));
    arrow.setFlippedX(pages < 0);
    arrow.setName(pages < 0 ? "previous" : "next");
    return arrow;
}

void CardBook::updatePageArrow() {
    leftArrow_->setVisible(arrowsAlwaysShown_ || pageIndex_ > 1);
    // The right page already shows pageIndex_ + 1, so pages must remain beyond that one.
    rightArrow_->setVisible(arrowsAlwaysShown_ || pageIndex_ + 1 < maxPageIndex());
}

void CardBook::keepArrowsShown() {
    arrowsAlwaysShown_ = true;
    updatePageArrow();
}

void CardBook::updata_Content(std::vector<CardBookEntry> entries) {
    contentData_ = std::move(entries);
    pageIndex_ = 1;
    leftPage_->fun_Refresh(1, contentData_, mode_);
    rightPage_->fun_Refresh(2, contentData_, mode_);
    updatePageArrow();
}

void CardBook::decoratePages(std::string_view leftPicture, std::string_view rightPicture, Vec2 place) {
    leftPage_->addAt<Sprite>(place, leftPicture);
    rightPage_->addAt<Sprite>(place, rightPicture);
}

int CardBook::maxPageIndex() const {
    // Rounds up to count a part-filled page: 9 entries give 12 / 4 = 3, 8 give 11 / 4 = 2.
    return (static_cast<int>(contentData_.size()) + CardBookPage::kCells - 1) / CardBookPage::kCells;
}

void CardBook::turn(int pages) {
    playEffect(Effect::NormalCommit);
    // Only the left page must stay in range; with 3 pages the last spread is 3 and an empty 4.
    if (pageIndex_ + pages < 1 || pageIndex_ + pages > maxPageIndex())
        return;
    pageIndex_ += pages;
    leftPage_->fun_Poll(pageIndex_, contentData_, mode_);
    rightPage_->fun_Poll(pageIndex_ + 1, contentData_, mode_);
    updatePageArrow();
}

} // namespace qm
