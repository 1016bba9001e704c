/*
 * Joins a book of cards and a bar of chosen ones, and keeps the power figure in step with the bar.
 * The bar owns the current choice: the book is told of it when it is filled or turned, and
 * confirming reads it from there. A tapped card goes from book to bar through itemAdd(), and a
 * tapped slot goes back through cardReset().
 */
#include "game/views/layers/lineup/LineupPicker.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardMainInfo.h"
#include "game/views/layers/lineup/SelectHelperBookLayer.h"
#include "game/views/layers/lineup/SelectHelperLineupLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

constexpr Vec2 kBook{480, 356};
constexpr Vec2 kBar{480, 66};
constexpr Vec2 kPowerIcon{40, 48};
constexpr Vec2 kPower{60, 48};
constexpr Vec2 kConfirm{860, 66};

} // namespace

LineupPicker::LineupPicker(const Lineup& start, std::string_view confirmPicture,
                           std::function<void(const Lineup&)> confirmed)
    : confirmed_(std::move(confirmed)) {
    book_ = addAt<SelectHelperBookLayer>(
        kBook, [this](int tag) { bookButtonTapped(tag); },
        [this](const CardInfo& card, Vec2 from) { return itemAdd(card, from); });
    book_->initButton({}, {}, {});
    // The bar has to stand before the book is filled, because the book's data includes the line-up
    // that the bar starts with.
    bar_ = addAt<SelectHelperLineupLayer>(
        kBar, [this](const CardInfo& card) { cardReset(card); }, start);
    const std::vector<const CardInfo*>& own = cardMainInfo().CardInfosIndex;
    // The sort works on a copy of the pointers, so the records keep their own order; cards of
    // equal power stay in that order too.
    book_->initialData(cloneCardSortByCombat({own.begin(), own.end()}), bar_->getLineup(), true);

    addAt<Sprite>(kPowerIcon, "common/a_power_icon.png");
    power_ = ui::createLabelBMFont(
        {.font = "fonts/power_num.fnt", .anchor = Anchor::left, .pos = kPower, .scale = 0.7, .parent = this});
    showPower();
    ui::createButton({.norPic = confirmPicture, .pos = kConfirm, .parent = this}, onRelease([this] { confirm(); }));
}

void LineupPicker::bookButtonTapped(int tag) {
    using Book = SelectHelperBookLayer;
    playEffect(Effect::NormalCommit);
    // Other tags get the sound and nothing more. The line-up goes along so that the new page can
    // show which cards are taken.
    if (tag == Book::kNextArrow || tag == Book::kPreviousArrow)
        book_->refreshData(tag == Book::kNextArrow ? Book::Turn::Forward : Book::Turn::Back, bar_->getLineup());
}

// The book is filled from the player's own cards, so there is no check for a second helper here,
// just for a full bar. The result tells the book whether the card was taken.
bool LineupPicker::itemAdd(const CardInfo& card, Vec2 from) {
    if (!bar_->canSelect()) {
        ui::pop::show(zq::text("task.helper.full"));
        return false;
    }
    bar_->flyIn(card, from);
    showPower();
    return true;
}

void LineupPicker::cardReset(const CardInfo& card) {
    book_->resetItem(card);
    bar_->removeCard(card);
    showPower();
}

void LineupPicker::showPower() {
    power_->setText(bar_->combat());
}

void LineupPicker::confirm() {
    playEffect(Effect::NormalCommit);
    const Lineup lineup = bar_->getLineup();
    // A line-up counts as empty when it has neither ids nor a helper; the callback isn't called
    // then.
    if (lineup.empty())
        return ui::pop::show(zq::text("ladder_lineup_empty"));
    confirmed_(lineup);
}

} // namespace qm
