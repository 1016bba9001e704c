/*
 * Shows a card list as spreads of two facing pages, and hands button presses to the owner by tag.
 * An arrow turns nothing itself: its tag goes out through `onButton_`, and the owner answers with
 * `refreshData` and the current line-up. The constructor, `initialData` and `refreshData` end in
 * `open`, which bounds the page number and refills both pages. A tab slides into place first and
 * is reported after that.
 */
#include "game/views/layers/lineup/SelectHelperBookLayer.h"

#include "frame/ui/Factories.h"

namespace qm {
namespace {

constexpr Size kBookSize{740, 436};
constexpr Vec2 kToPage{176, 2};
constexpr Vec2 kToArrow{376, -6};
constexpr Vec2 kBookButtonPlace{416, -168};
constexpr Vec2 kFirstTabPlace{-408, 168};
constexpr double kTabPitch = 56;
constexpr double kSelectedTabX = kFirstTabPlace.x - 8;
constexpr double kTabSeconds = 0.2;
constexpr int kCardsInSpread = 2 * SelectHelperBookPage::kTiles;

} // namespace

SelectHelperBookLayer::SelectHelperBookLayer(std::function<void(int tag)> onButton, const TileHandler& onTile,
                                             BookLook look)
    : onButton_(std::move(onButton)), look_(look) {
    add<Sprite>("common/cards_book/window_book.png").setSize(kBookSize);
    leftPage_ = addAt<SelectHelperBookPage>({-kToPage.x, kToPage.y}, SelectHelperBookPage::Side::Left, onTile);
    leftPage_->initTitle(zq::text("task.helper.title"));
    rightPage_ = addAt<SelectHelperBookPage>(kToPage, SelectHelperBookPage::Side::Right, onTile);
    next_ = addArrow(kNextArrow, kToArrow);
    previous_ = addArrow(kPreviousArrow, {-kToArrow.x, kToArrow.y});
    previous_->setFlippedX(true);
    // With no cards yet, both pages are empty and both arrows hidden until `initialData` brings a
    // list.
    open(1, {});
}

Button& SelectHelperBookLayer::addArrow(Tag tag, Vec2 place) {
    return ui::createButton({.norPic = "common/cards_book/turn_n.png", .tag = tag, .pos = place, .parent = this},
                            onRelease([this, tag] { onButton_(tag); }));
}

void SelectHelperBookLayer::initButton(std::string_view buttonKey, const std::vector<std::string>& tabKeys,
                                       std::string_view selectedKey) {
    if (!buttonKey.empty()) {
        ui::createButton({.norPic = "common/cards_book/bookbtn_n.png",
                          .font = {{.txt = zq::text(buttonKey), .size = 28, .color = COLOR::WHITE}},
                          .tag = kBookButton,
                          .pos = kBookButtonPlace,
                          .parent = this},
                         onRelease([this] { onButton_(kBookButton); }));
    }
    // The index counts on from the tabs already there, so the tags stay unique and each tab lies
    // 56 below the one before: index 2 stands at y = 168 - 2 * 56 = 56.
    for (const std::string& key : tabKeys) {
        const int index = static_cast<int>(tabs_.size());
        const bool selected = key == selectedKey;
        Button& tab = ui::createButton(
            {.norPic = "friendsui/friendstab_n.png",
             .disPic = "friendsui/friendstab_s.png",
             .font = {{.txt = zq::text(key), .size = 26, .color = COLOR::FONT4}},
             .tag = kFirstTab + index,
             .pos = {selected ? kSelectedTabX : kFirstTabPlace.x, kFirstTabPlace.y - index * kTabPitch},
             .parent = this,
             .z = -1},
            onRelease([this](Node& tapped) { selectTab(tapped.tag()); }));
        // The selected tab is the disabled one; `disPic` is its selected look.
        tab.setEnabled(!selected);
        tabs_.emplace_back(tab);
    }
}

void SelectHelperBookLayer::selectTab(int tag) {
    // A tap during the slide is dropped, so that two slides never run against each other and one
    // choice is reported at a time.
    if (isRunning(tabsMoving_))
        return;
    for (const Handle<Button>& tab : tabs_)
        tab->run(act::moveTo(kTabSeconds, {tab->tag() == tag ? kSelectedTabX : kFirstTabPlace.x, tab->position().y}));
    // Runs when the slide is over, as the delay lasts as long as the moves.
    const auto arrived = [this, tag] {
        for (const Handle<Button>& tab : tabs_)
            tab->setEnabled(tab->tag() != tag);
        onButton_(tag);
    };
    tabsMoving_ = run(act::sequence({act::delay(kTabSeconds), act::call(arrived)}));
}

void SelectHelperBookLayer::initialData(CardList cards, const Lineup& lineup, bool reset, BookMode mode) {
    cards_ = std::move(cards);
    mode_ = mode;
    open(reset ? 1 : page_, lineup);
}

void SelectHelperBookLayer::refreshData(Turn turn, const Lineup& lineup) {
    // A turn is worth two pages, which keeps the left page odd.
    open(page_ + static_cast<int>(turn), lineup);
}

void SelectHelperBookLayer::resetItem(const CardInfo& card) {
    leftPage_->resetItem(card);
    rightPage_->resetItem(card);
}

void SelectHelperBookLayer::open(int page, const Lineup& lineup) {
    // Rounds up to whole spreads: 9 cards give (9 + 7) / 8 = 2 spreads, so the last left page is
    // 3. An empty list would give -1, and is raised to 1 to keep the clamp's range valid.
    const int spreads = (static_cast<int>(cards_.size()) + kCardsInSpread - 1) / kCardsInSpread;
    const int last = std::max(2 * spreads - 1, 1);
    // A shorter list can pull the book back: open at page 5, it falls to 3 with 9 cards.
    page_ = std::clamp(page, 1, last);
    leftPage_->initialData(page_, cards_, lineup, mode_, look_);
    rightPage_->initialData(page_ + 1, cards_, lineup, mode_, look_);
    previous_->setVisible(page_ > 1);
    next_->setVisible(page_ < last);
}

} // namespace qm
