/*
 * Opens the bag screen and turns the player's selection and sale marks into requests. A sale is
 * gathered from the marks into `sale_`, sent as one string and undone by `dropSale`, whether the
 * server accepts or refuses. Using a prop picks the request by the prop's effect, and the replies
 * refresh the counts shown. Since the screen can close while an answer is awaited, the reply
 * handlers test `layer`, but the sale's marks are cleared even without it.
 */
#include "game/logic/BagLogic.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/bag/CardFeeding.h"
#include "game/data/card/CardMainInfo.h"
#include "game/nethandle/EquipmentNetHandle.h"
#include "game/nethandle/PropsNetHandle.h"
#include "game/views/layers/bag/BagItemNode.h"
#include "game/views/layers/bag/BagUILayer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

#include <fmt/format.h>

#include <utility>

namespace qm {
namespace {

// Equipment and its fragments travel in the same request, so the position of the count tells them
// apart. For id 12 and count 3, equipment gives "12,3,0", an equipment fragment "12,0,3", and
// other kinds "12,3".
std::string saleEntry(const BagItem& sold) {
    if (sold.kind == BagKind::Equipment)
        return fmt::format("{},{},0", sold.id, sold.num);
    if (sold.kind == BagKind::EquipFragment)
        return fmt::format("{},0,{}", sold.id, sold.num);
    return fmt::format("{},{}", sold.id, sold.num);
}

void sendUse(NetAction action, int playerPropsId) {
    BaseLogic::fun_Request(action, {{"playerPropsId", playerPropsId}});
}

} // namespace

BagLogic::BagLogic() {
    using namespace NetModule;
    // One handler serves the three kinds of sale, because `sale_` already holds what has to be
    // unmarked.
    fun_RegNotifyCallback(props::sell_back, {this, &BagLogic::fun_SellFinish});
    fun_RegNotifyCallback(equipment::sell_back, {this, &BagLogic::fun_SellFinish});
    fun_RegNotifyCallback(fragment::sell_back, {this, &BagLogic::fun_SellFinish});
    fun_RegNotifyCallback(props::usedenergy_back, {this, &BagLogic::PropsUseBack});
    fun_RegNotifyCallback(props::usedshake_back, {this, &BagLogic::PropsUseBack});
    fun_RegNotifyCallback(props::usedexp_back, {this, &BagLogic::PropsUseExpBack});
    fun_RegNotifyCallback(props::usedcard_back, {this, &BagLogic::PropsUseCardBack});
}

BaseLayer* BagLogic::fun_CreateView(const ViewRequest& view) {
    BagUILayer* screen = view.is<BagUILayer>() ? keep(layer, notifierCreate<BagUILayer>(view.parent)) : nullptr;
    // A newly made screen starts on the props tab; `fun_Acceptor` switches to the card fragments
    // afterwards.
    if (screen)
        screen->showLayer(BagKind::Prop);
    return screen;
}

void BagLogic::fun_Acceptor(LOGIC_ACTION action, const std::any&) {
    // The bag has to be shown before its tab is chosen, because `layer` is used here without a
    // test.
    if (action == LOGIC_ACTION::Encounter2Bag && rootContainer().fun_Show("Bag"))
        layer->showLayer(BagKind::CardFragment);
}

std::optional<BagItem> BagLogic::selection() const {
    // Looks the stack up again by kind and id instead of returning the cell's copy, whose count
    // may be out of date. Empty when no cell is selected.
    return selectedItem ? BagItem::find(selectedItem->mData.kind, selectedItem->mData.id) : std::nullopt;
}

void BagLogic::fun_UsedProp() {
    const std::optional<BagItem> prop = selection();
    if (!prop || prop->kind != BagKind::Prop)
        return ui::pop::show(zq::text("bag.none.selected"));
    switch (bagMainInfo().findProp(prop->id)->row->useEffect) {
    case PropUseEffect::Energy:
        return sendUse(NetModule::props::usedenergy, prop->id);
    case PropUseEffect::PlayerExp:
        return sendUse(NetModule::props::usedexp, prop->id);
    case PropUseEffect::ActionPoints:
        return sendUse(NetModule::props::usedshake, prop->id);
    case PropUseEffect::CardExp:
        // Sends nothing yet: the player first picks the cards in the book, and
        // `send_PropUsedCardExp` makes the request.
        return layer->ShowCardBook(prop->id);
    case PropUseEffect::None:
        return;
    }
}

void BagLogic::send_PropUsedCardExp(const CardFeeding& feeding) {
    fun_Request(NetModule::props::usedcard,
                {{"playerPropsId", feeding.playerPropsId()}, {"cardIds", feeding.cardIds()}})
        .onRefused(*this, [this] {
            if (layer)
                layer->closeCardBook();
        });
}

void BagLogic::send_UseEn_OutBagUI(int playerPropsId) {
    sendUse(NetModule::props::usedenergy, playerPropsId);
}

void BagLogic::PropsUseBack() {
    if (layer)
        layer->refreshCounts();
}

void BagLogic::PropsUseExpBack() {
    if (!layer)
        return;
    layer->refreshCounts();
    layer->initLevelupLayer();
}

void BagLogic::PropsUseCardBack() {
    if (!layer)
        return;
    layer->refreshCounts();
    layer->closeCardBook();
}

void BagLogic::fun_Sell() {
    const BagKind tab = layer->tab();
    sale_.clear();
    for (BagItem item : BagItem::list(tab)) {
        if (const std::optional<int> mark = item.saleMark()) {
            // `item` is a copy, so the stack itself keeps its count. With 10 in the stack and 3
            // marked, the entry in `sale_` has `num` 3. Unmarked stacks are left out.
            item.num = *mark;
            sale_.push_back(item);
        }
    }
    if (sale_.empty())
        return ui::pop::show(zq::text("bag.sell.none"));
    // A refused sale removes the marks as well, but without the toast that `fun_SellFinish` shows.
    sendSale(tab).onRefused(*this, [this] { dropSale(); });
}

SentRequest BagLogic::sendSale(BagKind tab) const {
    std::string entries;
    // Entries are joined by semicolons with none at the end, such as "12,3;15,1" for two props.
    // `fun_Sell` has made sure that there is at least one.
    for (const BagItem& sold : sale_)
        entries += (entries.empty() ? "" : ";") + saleEntry(sold);
    if (tab == BagKind::Prop)
        return fun_Request(NetModule::props::sell, {{"playerPropsIds", entries}});
    if (tab == BagKind::CardFragment)
        return fun_Request(NetModule::fragment::sell, {{"fragmentIds", entries}});
    // The remaining tabs, equipment and its fragments, share this request; `saleEntry` marks the
    // difference.
    return fun_Request(NetModule::equipment::sell, {{"playerEquipIds", entries}});
}

void BagLogic::fun_SellFinish() {
    dropSale();
    ui::pop::show(zq::text("bag.sell.done"));
}

void BagLogic::dropSale() {
    // Empties `sale_` in the same step that hands over its entries, so a second call finds nothing
    // to unmark.
    for (const BagItem& sold : std::exchange(sale_, {}))
        sold.setSaleMark(std::nullopt);
    if (layer) {
        layer->ShowSellBox(false);
        layer->refreshCounts();
    }
}

void BagLogic::fun_RequestSynthesis(int equipmentId) {
    // The handler is given with the request, so this reply is not among those registered in the
    // constructor.
    fun_BlockRequest(NetModule::equipment::synthesis, {{"equipmentId", equipmentId}},
                     {this, &BagLogic::EquipmentSynthesisBack});
}

void BagLogic::EquipmentSynthesisBack(const NetModule::equipment::SynthesisReply&) {
    if (layer)
        layer->showComposed();
    ui::pop::show(zq::text("bag.compose.done"));
}

void BagLogic::goto_Encounter() const {
    // For fragments, `sysId` is the id of the card they belong to. Other kinds are ignored without
    // a message.
    if (const std::optional<BagItem> fragments = selection(); fragments && fragments->kind == BagKind::CardFragment)
        goto_EncounterWithCardId(fragments->sysId);
}

void BagLogic::goto_EncounterWithCardId(int cardId) const {
    fun_Notifier(LOGIC::ENCOUNTER, LOGIC_ACTION::Bag2Encounter, cardId);
}

// Ticking twice or unticking an absent id leaves the set as it was.
void BagLogic::fun_UpdateSellBoxItems(bool ticked, int id) {
    if (ticked)
        mMulSelectedItems.insert(id);
    else
        mMulSelectedItems.erase(id);
    if (layer)
        layer->UpdateSellBox(ticked, id);
}

// Two ticked stacks with 3 marked at price 50 and 2 at price 20 give 190. A ticked stack without a
// mark adds 0, and an id not found on this tab is skipped.
Amount BagLogic::getSellPrice(BagKind tab) const {
    Amount total = 0;
    for (const int id : mMulSelectedItems) {
        if (const std::optional<BagItem> item = BagItem::find(tab, id))
            total += item->saleMark().value_or(0) * item->price;
    }
    return total;
}

BagLogic::CardSummary BagLogic::fun_RefreshCardInfo(int cardId) {
    const CardRow& row = staticData().CardData.orBlank(cardId);
    // Filled by position: `hp` goes into `lift` and `background` into `from`. Reordering the
    // members of `CardSummary` would shift the values, often without a compile error.
    return {row.sysId, row.name, row.hp, row.spd, row.atk, row.def, row.background};
}

SentRequest BagLogic::fun_RequestGiftBox() {
    return fun_Request(NetModule::giftbox::get);
}

bool BagLogic::add_ExpApply(int playerPropsId) {
    if (!bagMainInfo().lendProp(playerPropsId)) {
        ui::pop::show(zq::text("lchar_mei_you_ku_cun"));
        return false;
    }
    return true;
}

void BagLogic::parse_CardBackData(const CardExpRow&) {
    // The props handler has stored the card's answer.
    bagMainInfo().settleLentProp();
    if (layer)
        layer->refreshCounts();
}

void BagLogic::revert_ExpApply() {
    bagMainInfo().returnLentProps();
}

} // namespace qm
