/*
 * Runs the gift box popup from its entrance to its close. fun_Inited asks for the list, and init
 * builds the rows from giftBoxMainInfo(), so it must follow the reply. A claim then goes through
 * claim, opened and landed: the request, the opening over the popup, and last the result popups
 * and the removal of the row. These steps share itemId, selectItem and the player's state noted
 * before the request, which claiming_ protects from a second claim.
 */
#include "game/views/layers/giftbox/GiftBoxUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/Reward.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/giftbox/GiftBoxMainInfo.h"
#include "game/logic/GiftBoxLogic.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/giftbox/GiftBoxItem.h"
#include "game/views/layers/giftbox/GiftBoxItemActionLayer.h"
#include "game/views/layers/task/TaskResultLevelupLayer.h"
#include "game/views/layers/train/CardFragmentGet.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "platform/engine/Action.h"

namespace qm {
namespace {

constexpr int kPopupZ = 10;
constexpr Vec2 kCentre{480, 320};
// The frame grows out of this point on entry and shrinks back to it on closing.
constexpr Vec2 kTucked{445, 165};
constexpr Vec2 kOvershoot{460, 350};
/// A touch that begins outside the frame closes the popup.
constexpr Rect kFrameArea{146, 75, 665, 465};
constexpr Vec2 kGridCorner{-285, -190};
constexpr Size kGridView{570, 330};
constexpr Size kRow{570, 110};
// Three rows of 110 make up the view's height of 330; change these together.
constexpr std::size_t kRowsInView = 3;
constexpr int kOpeningZ = 20;
constexpr Vec2 kEmptyNote{0, -20};

} // namespace

GiftBoxUILayer::GiftBoxUILayer() : BaseLayer(kScreen) {
    setSize(kDesignSize);
    ui::addClosingVeil(*this, kFrameArea, [this] { fun_close(); });
    frame_ = &addAt<Node>(kTucked);
    frame_->add<Sprite>("giftbag/gift_bg1.png");
    frame_->setScale(0.5);
}

GiftBoxUILayer& GiftBoxUILayer::notifierCreate() {
    auto& popup = layerContainer().addChild(std::make_unique<GiftBoxUILayer>(), kPopupZ);
    popup.fun_enter(0);
    return popup;
}

void GiftBoxUILayer::fun_enter(int) {
    using namespace act;
    // Both sequences run side by side with the same timing, so the frame reaches its largest scale
    // and its overshoot together after 0.2 s and settles 0.15 s later.
    frame_->run(sequence({scaleTo(0.2, 1.1), scaleTo(0.15, 1)}));
    frame_->run(sequence({moveTo(0.2, kOvershoot), moveTo(0.15, kCentre)}));
}

void GiftBoxUILayer::fun_Inited() {
    // Without the list the box has nothing to show.
    logic<GiftBoxLogic>().request_giftboxList().onRefused(*this, [this] { fun_close(); });
}

void GiftBoxUILayer::init() {
    // A repeated call starts over: the old grid goes with its rows, and the maps are emptied so
    // that no entry refers to a row of the former list.
    if (grid_)
        grid_->removeFromParent();
    removeNode(emptyNote_);
    items.clear();
    DataInfo.clear();
    // Three rows fill the view; only a longer list scrolls.
    const bool scrolls = giftBoxMainInfo().giftBoxs.size() > kRowsInView;
    grid_ = &frame_->addAt<TableScrollLayer>(kGridCorner, kGridView, scrolls);
    grid_->setItemSize(kRow);
    for (const GiftBoxRow& box : giftBoxMainInfo().giftBoxs) {
        items[box.playerGiftBoxId] = &grid_->pushItem<GiftBoxItem>(box, [this](int id) { claim(id); });
        DataInfo[box.playerGiftBoxId] = false;
    }
    grid_->refreshPosition();
    showWhenEmpty();
}

void GiftBoxUILayer::showWhenEmpty() {
    // The second test keeps a later call from laying another note over the first.
    if (!items.empty() || emptyNote_)
        return;
    emptyNote_ = &ui::createLabel({.txt = zq::text("giftbox.empty"),
                                   .size = 22,
                                   .color = COLOR::FONT5,
                                   .pos = kEmptyNote,
                                   .parent = frame_.get()});
}

void GiftBoxUILayer::claim(int playerGiftBoxId) {
    // One box opens at a time.
    if (claiming_ || !items[playerGiftBoxId])
        return;
    claiming_ = true;
    itemId = playerGiftBoxId;
    // Taken now, since the reply books the reward before the opening shows it.
    oldInfo_.cacheOldUserInfo();
    const GiftBagRow& bag = staticData().GiftBagData.orBlank(items[itemId]->giftId);
    const auto& heroes = StaticData::loadGiftBag(bag).cardCalc;
    const CardRow* hero = heroes.empty() ? nullptr : staticData().CardData.find(heroes.front().id);
    // Looked up before the request, since afterwards the hero just won could be found among the
    // player's cards and would pass for one already owned.
    heroWasOwned_ = hero && cardMainInfo().getCardByCardMark(hero->cardMark);
    logic<GiftBoxLogic>()
        .request_giftboxused(playerGiftBoxId, whileAlive([this](const Reward& reward) { opened(reward); }))
        .onRefused(*this, [this] { claiming_ = false; });
}

void GiftBoxUILayer::opened(const Reward& reward) {
    DataInfo[itemId] = true;
    selectItem = items[itemId];
    // If init rebuilt the rows without this box while the request was out, there is no row to
    // stamp, and the claim ends without an opening.
    if (!selectItem) {
        claiming_ = false;
        return;
    }
    selectItem->update_UI();
    // The hero's id is copied because the reward is only a reference here, while landed runs 2.1 s
    // later.
    const bool revealsHero = !reward.cards.empty();
    const int heroId = revealsHero ? reward.cards.front().cardId : 0;
    addChild(std::make_unique<GiftBoxItemActionLayer>(
                 staticData().GiftBagData.orBlank(selectItem->giftId),
                 whileAlive([this, revealsHero, heroId] { landed(revealsHero, heroId); })),
             kOpeningZ)
        .setPosition(kCentre);
}

// The claim is released last, so that no other claim can replace selectItem or the noted player
// before they have been used.
void GiftBoxUILayer::landed(bool revealsHero, int heroId) {
    if (revealsHero)
        CardFragmentGet::create(heroId, heroWasOwned_);
    initLevelupLayer();
    remove_item();
    claiming_ = false;
}

void GiftBoxUILayer::initLevelupLayer() {
    // Reaching level 10 from 9 shows the popup; an unchanged level shows none. It stands one step
    // above the opening's layer.
    if (oldInfo_.oldLevel < userInfo().level)
        addAt<TaskResultLevelupLayer>(kCentre, oldInfo_, true).setZOrder(kOpeningZ + 1);
}

void GiftBoxUILayer::remove_item() {
    if (!selectItem)
        return;
    // The id is read from the row, so the map entry has to go before the grid removes the row
    // itself.
    items.erase(selectItem->mId);
    grid_->removeItem(*selectItem);
    grid_->refreshPosition();
    selectItem = nullptr;
    showWhenEmpty();
}

void GiftBoxUILayer::fun_close() {
    // The popup stays for another 0.2 s while it shrinks; a second touch or a refusal in that time
    // must not start the closing again.
    if (std::exchange(closing_, true))
        return;
    using namespace act;
    frame_->run(scaleTo(0.2, 0.2));
    frame_->run(sequence({moveTo(0.2, kTucked), call([this] {
                              // The home screen's gift button goes with the last box.
                              fun_Notifier(LOGIC::MAIN, LOGIC_ACTION::Menu2MainRefresh);
                              removeFromParent();
                          })}));
}

} // namespace qm
