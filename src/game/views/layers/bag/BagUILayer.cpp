/*
 * Runs the bag screen: a tab's stacks become a list of cells, and the selected cell drives what
 * the right side shows. showLayer is the main path: it sets the tab, refills the list from
 * BagItem::list, selects the first cell and refreshes the page. The tab page, the detail panel and
 * the sell box share panelPlace_, and showTabPanel hides the pages while one of the other two is
 * open, so it must run after either handle changes. The compose and drop place popups work on the
 * selection held by BagLogic.
 */
#include "game/views/layers/bag/BagUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagDetialInfoLayer.h"
#include "game/views/layers/bag/BagExpCardBook.h"
#include "game/views/layers/bag/BagSellBoxLayer.h"
#include "game/views/layers/bag/BagTabLayer.h"
#include "game/views/layers/bag/ComposeDialogLayer.h"
#include "game/views/layers/bag/ListLineItem.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/task/TaskResultLevelupLayer.h"
#include "game/views/layers/train/CardWhereOutLayer.h"
#include "platform/engine/widgets/ListView.h"
#include "platform/native/ui/Toast.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kListMiddle{208, 338};
constexpr Size kListFrame{384, 444};
constexpr Size kListView{350, 420};
constexpr int kLeastLines = 4;
constexpr Numbered<Vec2, 4> kTabPlaces{{{{112, 86}, {304, 86}, {112, 34}, {304, 34}}}};
constexpr Vec2 kPanelCorner{416, 8};
/// Above every container.
constexpr int kCardBookZ = 100;

std::string tabPicture(int tab, bool selected) {
    return formatText("bag_ui/item%dbtn_%s.png", tab, selected ? "s" : "n");
}

} // namespace

// Builds the frame but lists nothing: the cells come with the first showLayer. The user info
// cached here is what initLevelupLayer first compares with.
BagUILayer::BagUILayer() : BaseLayer(kScreen) {
    returnTo("Main", [this] { fun_CloseToMainUiLayer(); });
    addAt<Sprite>(kDesignSize.center(), "train_ui/bg2.jpg");
    addList();
    addTabButtons();
    panelPlace_ = addAt(kPanelCorner);
    oldInfo_.cacheOldUserInfo();
}

// The screen is cached, so an open sell box would otherwise still be there on return. The card
// book hangs in the layer container and not under this node, so it has to be closed separately.
void BagUILayer::fun_exit(int tag) {
    ShowSellBox(false);
    closeCardBook();
    BaseLayer::fun_exit(tag);
}

void BagUILayer::addList() {
    addAt<Sprite>(kListMiddle, "bag_ui/itemlist_bg2.png");
    // The view is placed by its corner, so half its size is taken off: (208 - 175, 338 - 210) =
    // (33, 128).
    list_ = addAt<ListView>(kListMiddle - kListView.center(), kListView);
    list_->setBounce(true);
    list_->showScrollBar();
    ui::createNineSlice(
        {.pic = "equiproad_ui/itemlist_bg1.png", .size = kListFrame, .pos = kListMiddle, .parent = this});
}

void BagUILayer::addTabButtons() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        tabButtons_[tab] = ui::createButton({.norPic = tabPicture(tab, false), .pos = kTabPlaces[tab], .parent = this},
                                            onRelease([this, tab] {
                                                playEffect(Effect::NormalCommit);
                                                // The cast ties the tab numbers 1 to 4 to the values
                                                // of BagKind; they also choose the picture and the
                                                // place of the button.
                                                showLayer(static_cast<BagKind>(tab));
                                                panel().update_Layer();
                                            }));
    }
}

// The sell box is closed first, while cells_ still holds the cells whose marks it must clear.
// touchPos is reset before fillList selects a cell, so that the reset cannot fall on the new
// choice.
void BagUILayer::showLayer(BagKind tab) {
    ShowSellBox(false);
    tab_ = tab;
    logic<BagLogic>().touchPos.reset();
    fillList();
    showSelection();
    for (int number = 1; number <= kTabs; ++number)
        tabButtons_[number]->setPictures(tabPicture(number, number == static_cast<int>(tab)));
}

void BagUILayer::fillList() {
    const std::vector<BagItem> items = BagItem::list(tab_);
    list_->removeAllItems();
    cells_.clear();
    // Short lists are padded with empty shelves: 7 items need 3 lines but get 4, while 13 items
    // get 5. An empty shelf adds nothing to cells_, which therefore holds only real items in list
    // order.
    for (int line = 1; line <= std::max(kLeastLines, ListLineItem::fun_CountLine(items)); ++line)
        std::ranges::copy(list_->pushItem<ListLineItem>(items, line).cells(), std::back_inserter(cells_));
    list_->refreshView();
    list_->jumpToTop();
    if (!cells_.empty())
        cells_.front()->select();
}

void BagUILayer::showSelection() {
    ShowDetialInfo(false);
    panel().update_Layer();
}

// Updates the cells in place, which keeps the scroll position and the selection as long as each
// stack still has something left.
void BagUILayer::refreshCounts() {
    for (const Handle<BagItemNode>& cell : cells_) {
        const int count = BagItem::find(tab_, cell->mData.id).value_or(BagItem()).num;
        // showLayer rebuilds cells_, so the loop must end here; going on would use iterators into
        // the old contents.
        if (count <= 0)
            return showLayer(tab_);
        cell->update_ItemNum(count);
    }
    panel().updateDetails();
}

// Makes a tab's page on first use and keeps it for later visits, so switching back shows the same
// node again.
BagTabLayer& BagUILayer::panel() {
    Handle<BagTabLayer>& made = panels_[static_cast<int>(tab_)];
    if (!made)
        made = BagTabLayer::create(*panelPlace_, tab_);
    return *made;
}

// With a detail panel or sell box open, shown is null and each page that exists is hidden. panel()
// is called only in the other case, so no page is made just to be hidden.
void BagUILayer::showTabPanel() {
    const BagTabLayer* shown = detailPanel_ || sellBox_ ? nullptr : &panel();
    for (const Handle<BagTabLayer>& each : panels_) {
        if (each)
            each->setVisible(each == shown);
    }
}

void BagUILayer::ShowCardBook(int playerPropsId) {
    closeCardBook();
    cardBook_ = layerContainer().addChild(std::make_unique<BagExpCardBook>(playerPropsId), kCardBookZ);
}

void BagUILayer::closeCardBook() {
    removeNode(cardBook_);
}

// An open panel is removed even when another is asked for, so the new one is built for the present
// selection.
void BagUILayer::ShowDetialInfo(bool shown) {
    removeNode(detailPanel_);
    if (shown)
        detailPanel_ = panelPlace_->add<BagDetialInfoLayer>();
    showTabPanel();
}

void BagUILayer::ShowComposeLayer() {
    const std::optional<BagItem> fragments = logic<BagLogic>().selection();
    if (!fragments)
        return ui::pop::show(zq::text("bag.none.selected"));
    removeNode(composeDialog_);
    composeDialog_ = add<ComposeDialogLayer>(*fragments);
}

void BagUILayer::ShowWhereOutLayer() {
    const std::optional<BagItem> item = logic<BagLogic>().selection();
    if (!item)
        return ui::pop::show(zq::text("bag.none.selected"));
    removeNode(whereOut_);
    // Card fragments are looked up among the fragments, equipment and its fragments among the
    // equipment. For props no popup opens.
    if (tab_ == BagKind::CardFragment) {
        const FragmentInfo& stack = *bagMainInfo().findFragment(item->id);
        whereOut_ = add<CardWhereOutLayer>(*stack.row, stack.num, stack.starNeedNum, stack.row->star);
    } else if (tab_ != BagKind::Prop) {
        whereOut_ = add<CardWhereOutLayer>(*bagMainInfo().findEquipment(item->id));
    }
}

// showLayer selects the first cell again, but the dialog has its own copy of the fragments and so
// stays on the piece being made.
void BagUILayer::showComposed() {
    showLayer(tab_);
    if (composeDialog_)
        composeDialog_->update_Layer();
}

void BagUILayer::ShowSellBox(bool shown) {
    // Asking for the present state does nothing. showLayer relies on this, as it closes the box on
    // each call.
    if (shown == static_cast<bool>(sellBox_))
        return;
    removeNode(sellBox_);
    if (shown)
        sellBox_ = panelPlace_->add<BagSellBoxLayer>(tab_);
    logic<BagLogic>().fun_MulSelectedCannel();
    for (const Handle<BagItemNode>& cell : cells_) {
        cell->mData.setSaleMark(std::nullopt);
        cell->changeBtnState(shown);
    }
    list_->setTouchEnabled(!shown);
    // Comes last because it ends in showTabPanel, which reads sellBox_ to decide whether the tab
    // page may be seen.
    ShowDetialInfo(false);
}

void BagUILayer::UpdateSellBox(bool ticked, int id) {
    if (sellBox_)
        ticked ? sellBox_->add_Item(id) : sellBox_->remove_Item(id);
}

// The cache is renewed whether or not the page was shown, so each rise is reported once; going
// from 12 to 14 gives one page. It is renewed after the page is made, because the page needs the
// old values.
void BagUILayer::initLevelupLayer() {
    if (oldInfo_.oldLevel < userInfo().level)
        parent()->addAt<TaskResultLevelupLayer>(kDesignSize.center(), oldInfo_, true);
    oldInfo_.cacheOldUserInfo();
}

} // namespace qm
