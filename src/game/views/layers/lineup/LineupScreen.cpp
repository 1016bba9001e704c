/*
 * Supplies the parts from which a line-up screen is put together; the constructor draws just the
 * background. A derived screen adds the book, the bar, the power and the start button, and decides
 * in tileTapped() what a tap means, usually with placeCard() at hand. Book and bar must both have
 * been added before pages are turned or cards moved, since those steps use the two together.
 */
#include "game/views/layers/lineup/LineupScreen.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/lineup/SelectHelperBookLayer.h"
#include "game/views/layers/lineup/SelectHelperLineupLayer.h"
#include "game/views/public/layer/GameLoadingLayer.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr Vec2 kBook{480, 356};
constexpr Vec2 kBar{480, 66};
constexpr Vec2 kPowerTitle{88, 84};
constexpr Vec2 kPowerIcon{40, 48};
constexpr Vec2 kPower{60, 48};
constexpr Vec2 kGoButton{860, 66};
constexpr int kProgressWhileAsking = 11;

} // namespace

LineupScreen::LineupScreen(const ScreenTraits& traits) : BaseLayer(traits) {
    ui::addBackdrop(*this, "ladder_ui/rankwar_bg.jpg");
    ui::createSprite({.pic = "task_ui/res/shadowupside_bg.png",
                      .anchor = Anchor::topLeft,
                      .pos = {0, kDesignSize.height},
                      .parent = this});
    ui::createSprite({.pic = "task_ui/res/shadowunder_bg.png", .anchor = Anchor::bottomLeft, .parent = this});
}

// The tile callback goes through the virtual tileTapped(), so the derived screen's answer is what
// the book gets back.
void LineupScreen::addBook(std::function<void(int tag)> onButton, BookLook look) {
    book_ = addAt<SelectHelperBookLayer>(
        kBook, std::move(onButton), [this](const CardInfo& card, Vec2 from) { return tileTapped(card, from); }, look);
}

void LineupScreen::addBar(const Lineup& lineup) {
    bar_ = addAt<SelectHelperLineupLayer>(
        kBar, [this](const CardInfo& card) { cardReset(card); }, lineup);
}

void LineupScreen::addPower() {
    ui::createLabel({.language = "task.helper.power", .size = 22, .stroke = 2, .pos = kPowerTitle, .parent = this});
    addAt<Sprite>(kPowerIcon, "common/a_power_icon.png");
    power_ = ui::createLabelBMFont(
        {.font = "fonts/power_num.fnt", .anchor = Anchor::left, .pos = kPower, .scale = 0.7, .parent = this});
    // If the bar is already there, its power appears at once; otherwise the label waits for the
    // next showPower().
    showPower();
}

Button& LineupScreen::addGoButton(std::function<void()> go) {
    Button& button = ui::createButton({.norPic = "task_ui/res/go_t.png", .pos = kGoButton, .parent = this},
                                      onRelease(std::move(go)));
    // The button slides from x = 860 to 885, rests, and jumps back. The jump is needed because
    // moveBy is relative: without it each round would start 25 further right.
    button.run(act::forever(act::sequence({act::moveBy(1.5, {25, 0}), act::delay(0.4), act::place(kGoButton)})));
    return button;
}

// The return value lets a derived screen try this first and then handle the tag as one of its own.
bool LineupScreen::turnPages(int tag) {
    using Book = SelectHelperBookLayer;
    if (tag != Book::kNextArrow && tag != Book::kPreviousArrow)
        return false;
    book_->refreshData(tag == Book::kNextArrow ? Book::Turn::Forward : Book::Turn::Back, bar_->getLineup());
    return true;
}

bool LineupScreen::placeCard(const CardInfo& card, Vec2 from) {
    // A line-up has room for one helper, and all helpers share the id 0, so the bar is asked
    // whether it has a friend's card at all. When the bar is full as well, the toast speaks of the
    // full bar.
    if (!bar_->canSelect() || (card.id == kHelperCardId && bar_->hasFriendCard())) {
        ui::pop::show(zq::text(bar_->canSelect() ? "task.helper.friendcard" : "task.helper.full"));
        return false;
    }
    bar_->flyIn(card, from);
    showPower();
    return true;
}

// The book's tile is freed and the card leaves the bar before the power is read again, so the
// figure no longer counts it.
void LineupScreen::cardReset(const CardInfo& card) {
    book_->resetItem(card);
    bar_->removeCard(card);
    showPower();
}

void LineupScreen::showPower() {
    // Either part may still be absent, which lets a screen add bar and power in any order, or
    // leave the power out.
    if (power_ && bar_)
        power_->setText(bar_->combat());
}

// The cover is both stored and returned, so the caller can go on with it at once and other methods
// can reach it later.
GameLoadingLayer& LineupScreen::showLoading() {
    loadingLayer_ = dialogContainer().fun_ShowLoading();
    loadingLayer_->RefreshInfo(zq::text("loading.info.network"));
    loadingLayer_->RefreshPro(kProgressWhileAsking);
    return *loadingLayer_;
}

} // namespace qm
