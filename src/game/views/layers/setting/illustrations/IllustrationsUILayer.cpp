/*
 * Runs a paged book with a tab for heroes and one for equipment, and the panels that open from its
 * entries. Choosing a tab or pressing an arrow ends in showPage, which settles the page number,
 * clears entries_ and fills it through addCard or addEquipment. An owned hero opens a card layer
 * of its own. A piece of equipment opens a detail panel over a second veil, and its button adds
 * the synthesis panel; a finished synthesis comes back here to refresh both. The row lists and the
 * player's level are taken once, when the catalogue opens.
 */
#include "game/views/layers/setting/illustrations/IllustrationsUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/home/Catalogue.h"
#include "game/nethandle/EquipmentNetHandle.h"
#include "game/views/layers/setting/illustrations/IllCardBookItem.h"
#include "game/views/layers/setting/illustrations/IllCardDetailLayer.h"
#include "game/views/layers/setting/illustrations/IllEquipmentLayer.h"
#include "game/views/layers/train/EquipmentGetWayLayer.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/EquipSprite.h"
#include "platform/native/ui/Toast.h"
#include "util/Text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Rect kBook{70, 20, 820, 525};
constexpr Vec2 kBookPlace{480, 300};
constexpr Vec2 kCardsTabPlace{196, 546};
constexpr Vec2 kEquipmentTabPlace{306, 546};
constexpr char kTabPicture[] = "friendsui/friendstab_n.png";
constexpr char kChosenTabPicture[] = "friendsui/friendstab_s.png";

// From the book's middle.
constexpr Vec2 kArrowPlace{380, 20};
// The index is the slot: 0 to 3 fill the left page two by two, 4 to 7 the right one.
constexpr Vec2 kCardPlaces[] = {{-230, 115}, {-85, 115}, {-230, -65}, {-85, -65},
                                {85, 115},   {230, 115}, {85, -65},   {230, -65}};
constexpr int kCardsPerPage = std::size(kCardPlaces);
constexpr Vec2 kEquipmentBlocks[] = {{-250, 150}, {45, 150}};
constexpr int kBlockSide = 3;
// Two blocks of 3 x 3, so 18 pieces to a page.
constexpr int kEquipmentPerPage = 2 * kBlockSide * kBlockSide;
constexpr Vec2 kEquipmentStep{100, -120};
constexpr Vec2 kToEquipmentName{0, -54};
constexpr Vec2 kToLockText{0, -26};

constexpr Vec2 kDetailShift{-150, 0};
// The detail panel is drawn over the synthesis panel, and both over the veil that closes them.
enum DrawOrder { kDetailVeil = 10, kSynthesis = 15, kDetail = 20 };

// Fills the left block row by row, then the right one. Slot 13 is block 1, place 4 within it, so
// row 1, column 1: (45 + 100, 150 - 120) = (145, 30). Slots must stay below kEquipmentPerPage, or
// the block index leaves the array.
Vec2 equipmentPlace(int slot) {
    const auto [block, inBlock] = std::div(slot, kBlockSide * kBlockSide);
    const auto [row, column] = std::div(inBlock, kBlockSide);
    return kEquipmentBlocks[block] + Vec2(column * kEquipmentStep.x, row * kEquipmentStep.y);
}

/// None for a tab without entries, whose page 1 then stands empty.
int pagesFor(const auto& entries, int perPage) {
    // Rounds up: with 8 to a page, 16 entries give 23 / 8 = 2 pages and 17 give 24 / 8 = 3.
    return (static_cast<int>(entries.size()) + perPage - 1) / perPage;
}

/// Calls `add` with each entry of a page and its slot, from 0.
void fillPage(const auto& entries, int page, int perPage, const auto& add) {
    // Pages count from 1, so page 3 of 8 entries each starts at index 16. A last page that isn't
    // full ends with the list, and an empty list adds nothing.
    const int first = (page - 1) * perPage;
    for (int slot = 0; slot < perPage && first + slot < std::ssize(entries); ++slot)
        add(*entries[first + slot], slot);
}

} // namespace

IllustrationsUILayer::IllustrationsUILayer()
    : cards_(catalogueCards(staticData())),
      equipment_(catalogueEquipment(staticData())),
      playerLevel_(userInfo().level) {
    ui::addClosingVeil(*this, kBook, [this] { removeFromParent(); });
    addAt<Sprite>(kBookPlace, "common/cards_book/window_book.png");
    // Holds the entries of the current page and nothing else, so that showPage can clear it
    // without touching the book, arrows or tabs.
    entries_ = addAt(kBookPlace);
    previous_ = addArrow(-1);
    next_ = addArrow(1);
    addTab(Tab::Cards, "ill.tab.cards", kCardsTabPlace);
    addTab(Tab::Equipment, "ill.tab.equipment", kEquipmentTabPlace);
    // Has to come last, since it uses the tab buttons, both arrows and entries_.
    chooseTab(Tab::Cards);
}

void IllustrationsUILayer::addTab(Tab tab, std::string_view captionKey, Vec2 place) {
    tabs_[tab] = ui::createButton(
        {.norPic = kTabPicture, .font = {{zq::text(captionKey)}}, .pos = place, .parent = this}, onRelease([this, tab] {
            playEffect(Effect::ChangeTag);
            chooseTab(tab);
        }));
}

// `pages` is both the step and the side: -1 puts the arrow at x 480 - 380 = 100 and mirrors it, 1
// puts it at 860.
Button& IllustrationsUILayer::addArrow(int pages) {
    Button& arrow = ui::createButton({.norPic = "common/cards_book/turn_n.png",
                                      .pos = kBookPlace + Vec2(pages * kArrowPlace.x, kArrowPlace.y),
                                      .parent = this},
                                     onRelease([this, pages] {
                                         playEffect(Effect::NormalCommit);
                                         // page_ is read at the moment of the press, so one
                                         // listener serves for every page.
                                         showPage(page_ + pages);
                                     }));
    arrow.setFlippedX(pages < 0);
    arrow.setName(pages < 0 ? "previous" : "next");
    return arrow;
}

void IllustrationsUILayer::chooseTab(Tab tab) {
    // Set before showPage, which takes both the page count and the kind of entry from it.
    tab_ = tab;
    for (const auto& [each, button] : tabs_)
        button->setPictures(each == tab ? kChosenTabPicture : kTabPicture);
    showPage(1);
}

int IllustrationsUILayer::pageCount() const {
    return tab_ == Tab::Cards ? pagesFor(cards_, kCardsPerPage) : pagesFor(equipment_, kEquipmentPerPage);
}

/// The pages turn round: back from the first to the last, on from the last to the first.
void IllustrationsUILayer::showPage(int page) {
    const int pages = pageCount();
    // With 3 pages, 0 becomes 3 and 4 becomes 1. With no pages the result is 1 in each case, so
    // page_ never drops below 1.
    page_ = page < 1 ? std::max(pages, 1) : page > pages ? 1 : page;
    // With 3 pages, page 1 has just the next arrow, page 2 both and page 3 just the previous one.
    previous_->setVisible(page_ != 1);
    next_->setVisible(page_ != pages);
    entries_->removeAllChildren();
    if (tab_ == Tab::Cards)
        fillPage(cards_, page_, kCardsPerPage, std::bind_front(&IllustrationsUILayer::addCard, this));
    else
        fillPage(equipment_, page_, kEquipmentPerPage, std::bind_front(&IllustrationsUILayer::addEquipment, this));
}

void IllustrationsUILayer::addCard(const CardRow& row, int slot) {
    // The tile is a child of entries_, so its place counts from the book's middle and it goes with
    // the page. The detail layer is added to the catalogue itself and isn't tied to the page.
    entries_->addAt<IllCardBookItem>(kCardPlaces[slot], row, [this](IllCardBookItem& item) {
        playEffect(Effect::NormalCommit);
        // A tap on a hero not owned makes its sound and opens nothing.
        if (item.isHave)
            add<IllCardDetailLayer>(item.data);
    });
}

void IllustrationsUILayer::addEquipment(const EquipmentRow& row, int slot) {
    auto& icon = entries_->addAt<EquipSprite>(equipmentPlace(slot));
    icon.init(row.sysId, [this, id = row.sysId] { showEquipment(id); });
    ui::createLabel({.txt = row.name,
                     .size = 15,
                     .color = COLOR::BLACK,
                     .maxWidth = kEquipmentStep.x - 4,
                     .pos = kToEquipmentName,
                     .parent = &icon});
    // A piece opens at exactly its level: a level 20 piece is locked at 19 and open at 20. Locking
    // turns off the icon's touches, so showEquipment isn't reached, and replaces the picture,
    // while the name stays.
    if (playerLevel_ < row.level) {
        icon.setTouchEnabled(false);
        icon.img->setPicture("setting_ui/lock.png");
        ui::createLabel(
            {.txt = ui::textOf("ill.locked", row.level), .size = 14, .stroke = 2, .pos = kToLockText, .parent = &icon});
    }
}

void IllustrationsUILayer::showEquipment(int equipmentId) {
    playEffect(Effect::NormalCommit);
    // Under both panels, so that it gets only the touches beside them.
    detailVeil_ = ui::addClosingVeil(*this, {}, [this] { closeEquipment(); });
    detailVeil_->setZOrder(kDetailVeil);
    detail_ = addAt<IllEquipmentLayer>(kDesignSize.center(), equipmentId, [this](int id) { showSynthesis(id); });
    detail_->setZOrder(kDetail);
}

void IllustrationsUILayer::closeEquipment() {
    // The synthesis panel may not have been opened, in which case its handle is still empty here.
    removeNode(synthesis_);
    removeNode(detail_);
    removeNode(detailVeil_);
}

void IllustrationsUILayer::showSynthesis(int equipmentId) {
    // Makes room beside the detail panel. The place is worked out from the centre, not from where
    // the panel stands, so pressing the button again doesn't push it further.
    detail_->setPosition(kDesignSize.center() + kDetailShift);
    // A repeated press replaces the earlier synthesis panel, so there is one at a time.
    removeNode(synthesis_);
    synthesis_ = add<EquipmentGetWayLayer>(equipmentId, [this](const NetModule::equipment::SynthesisReply& made) {
        fun_SynthesisEquipmentCallback(made);
    });
    synthesis_->setZOrder(kSynthesis);
}

// Needs both panels to be open, as it uses their handles directly. The detail panel goes over to
// the piece named in the reply, with its new count, and stays in its shifted place because a
// refresh replaces only its children.
void IllustrationsUILayer::fun_SynthesisEquipmentCallback(const NetModule::equipment::SynthesisReply& made) {
    ui::pop::show(zq::text("ill.composed"));
    detail_->fun_Refresh(made.equipmentId);
    // Selects the made piece's node in the synthesis panel, so that both panels are on the same
    // piece.
    synthesis_->onBtnTreeClick(EquipmentGetWayLayer::madeNode(made.equipmentId), true);
}

} // namespace qm
