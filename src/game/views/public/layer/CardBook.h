#pragma once

#include "game/views/public/layer/CardBookPage.h"

#include <vector>

namespace qm {

class Button;

/// An open book over the dimmed window: two facing pages of cards and the arrows that turn them. It takes every touch.
/// Each kind of book says what a touch beside it does.
class CardBook : public Layer {
public:
    /// Shows other entries, from the first page.
    void updata_Content(std::vector<CardBookEntry> entries);

    /// The number of the left page.
    int pageIndex() const { return pageIndex_; }
    int maxPageIndex() const;
    const std::vector<CardBookEntry>& contentData() const { return contentData_; }

protected:
    explicit CardBook(const CardBookListener& listener, CardBookMode mode = CardBookMode::Cards,
                      const CardBookCells& cells = {});

    /// A touch has begun beside the book.
    virtual void touchedOutside() = 0;
    /// Shows both arrows at all times; at either end, a tap on one only sounds.
    void keepArrowsShown();
    /// Puts a picture at the same place of each page, such as the ornaments of their heads.
    void decoratePages(std::string_view leftPicture, std::string_view rightPicture, Vec2 place);

private:
    Button& addArrow(Vec2 place, int pages);
    void turn(int pages);
    /// An arrow shows only while there are pages its way.
    void updatePageArrow();

    CardBookMode mode_;
    bool arrowsAlwaysShown_ = false;
    std::vector<CardBookEntry> contentData_;
    int pageIndex_ = 1;
    Handle<CardBookPage> leftPage_;
    Handle<CardBookPage> rightPage_;
    Handle<Button> leftArrow_;
    Handle<Button> rightArrow_;
};

} // namespace qm
