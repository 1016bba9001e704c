/*
 * Carries the sea module's requests out and brings its replies back by one of two paths. A reply
 * registered with a method goes to the layer whose handle is still set, and that layer is called
 * without arguments. Adventure, helper, card calculation, reward and purchase take a callback
 * along with the request instead, so their replies are registered without a method. The layer
 * handles, filled as fun_CreateView makes the screens, are what joins the two halves: a reply
 * finds its screen only through them.
 */
#include "game/logic/SeaLogic.h"

#include "game/nethandle/SeaNetHandle.h"
#include "game/views/layers/combat/sea/SeaFightUILayer.h"
#include "game/views/layers/sea/main/SeaUILayer.h"
#include "game/views/layers/sea/ready/SeaReadyUILayer.h"
#include "game/views/layers/sea/result/SeaResultUILayer.h"
#include "game/views/layers/sea/shop/SeaShopUILayer.h"
#include "game/views/layers/store/StoreShopItem.h"

namespace qm {
namespace {

constexpr char kRuleName[] = "SEARULE";

} // namespace

SeaLogic::SeaLogic() {
    namespace sea = NetModule::sea;
    fun_RegNotifyCallback(sea::main_back, {this, &SeaLogic::MainCallback});
    fun_RegNotifyCallback(sea::adventure_back);
    // Also pushed after a reset, which opens nothing.
    fun_RegNotifyCallback(sea::helper_back);
    fun_RegNotifyCallback(sea::calccard_back);
    fun_RegNotifyCallback(sea::reward_back);
    fun_RegNotifyCallback(sea::reset_back, {this, &SeaLogic::ResetCallback});
    fun_RegNotifyCallback(sea::hire_back, {this, &SeaLogic::HireCallback});
    fun_RegNotifyCallback(sea::ready_back, {this, &SeaLogic::ReadyCallback});
    fun_RegNotifyCallback(sea::result_back, {this, &SeaLogic::ResultCallback});
    fun_RegNotifyCallback(sea::marketlist_back, {this, &SeaLogic::MarkerListCallback});
    fun_RegNotifyCallback(sea::buycommodity_back);
}

BaseLayer* SeaLogic::fun_CreateView(const ViewRequest& view) {
    if (view.is<SeaUILayer>()) {
        // Kept in `mapLayer` at once, because MainCallback and ResetCallback reach the map through
        // that handle alone. The creation can yield nothing, hence the test before use.
        SeaUILayer* map = keep(mapLayer, notifierCreate<SeaUILayer>(view.parent));
        if (map) {
            map->fun_execInited();
            if (view.name == kRuleName)
                map->openRule();
        }
        return map;
    }
    if (view.is<SeaReadyUILayer>())
        return keep(readyLayer, notifierCreate<SeaReadyUILayer>(view.parent));
    if (view.is<SeaShopUILayer>()) {
        SeaShopUILayer* shop = keep(shopLayer, notifierCreate<SeaShopUILayer>(view.parent));
        if (shop)
            shop->fun_execInited();
        return shop;
    }
    // The fight also gets this logic by reference. The handle kept here is what screen() and
    // ResultCallback read later.
    if (view.is<SeaFightUILayer>())
        return keep(fightLayer, notifierCreate<SeaFightUILayer>(view.parent, *this));
    // Made without a handle, since no reply is passed on to the result screen.
    if (view.is<SeaResultUILayer>())
        return notifierCreate<SeaResultUILayer>(view.parent);
    return nullptr;
}

SentRequest SeaLogic::fun_MainListSend() {
    return fun_Request(NetModule::sea::main);
}

SentRequest SeaLogic::fun_AdventureSend(int postId, ReplyCallback<NetModule::sea::AdventureReply> callback) {
    return fun_BlockRequest(NetModule::sea::adventure, {{"id", postId}}, std::move(callback));
}

SentRequest SeaLogic::fun_HelperSend(ReplyCallback<NetModule::sea::SeaHelperReply> callback) {
    return fun_BlockRequest(NetModule::sea::helper, {}, std::move(callback));
}

SentRequest SeaLogic::fun_CalcCardSend(const std::string& ids,
                                       ReplyCallback<NetModule::sea::SeaCalcCardReply> callback) {
    return fun_BlockRequest(NetModule::sea::calccard, {{"ids", ids}}, std::move(callback));
}

SentRequest SeaLogic::fun_HireSend(int memberId) {
    return fun_Request(NetModule::sea::hire, {{"memberId", memberId}});
}

SentRequest SeaLogic::fun_ReadySend(int postId, int memberId, const std::string& positions) {
    return fun_Request(NetModule::sea::ready, {{"id", postId}, {"memberId", memberId}, {"positions", positions}});
}

SentRequest SeaLogic::fun_ResultSend(const Value& fields) {
    return fun_Request(NetModule::sea::result, fields);
}

SentRequest SeaLogic::fun_RewardSend(int postId, ReplyCallback<NetModule::sea::SeaRewardReply> callback) {
    return fun_BlockRequest(NetModule::sea::reward, {{"id", postId}}, std::move(callback));
}

SentRequest SeaLogic::fun_ResetSend() {
    return fun_Request(NetModule::sea::reset);
}

SentRequest SeaLogic::fun_MarketListSend(std::optional<int> isRefresh) {
    // An absent flag sends an empty value, not `isRefresh` 0, so the three cases stay distinct:
    // nothing, 0 and 1.
    return fun_Request(NetModule::sea::marketlist, isRefresh ? Value{{"isRefresh", *isRefresh}} : Value());
}

void SeaLogic::fun_BuyCommodity(int id, ShopSlot& cell) {
    // The slot is held through a Handle and not by its reference, because it may be gone by the
    // time the answer comes. Slot and market are tested separately when the lambda runs, so either
    // can be updated without the other.
    const auto bought = [this, cell = Handle(cell)] {
        if (cell)
            cell->update_item(true);
        if (shopLayer)
            shopLayer->BuyCommodityCallback();
    };
    fun_BlockRequest(NetModule::sea::buycommodity, {{"id", id}}, {this, bought});
}

// Callable only while the market is open, as the handle is dereferenced without a test.
Node& SeaLogic::shopScreen() {
    return *shopLayer;
}

// Null while no fight is open, so callers must test it. The conversion to CombatScreen needs the
// full type of the fight layer, which is why its header is included above.
CombatScreen* SeaLogic::screen() const {
    return fightLayer.get();
}

void SeaLogic::MainCallback() {
    if (mapLayer)
        mapLayer->MainCallback();
}

void SeaLogic::ResetCallback() {
    if (mapLayer)
        mapLayer->ResetCallback();
}

void SeaLogic::HireCallback() {
    if (readyLayer)
        readyLayer->HireCallback();
}

void SeaLogic::ReadyCallback() {
    if (readyLayer)
        readyLayer->ReadyCallback();
}

// Goes to the fight layer, not to SeaResultUILayer, so the fight must still be there when the
// answer to fun_ResultSend arrives.
void SeaLogic::ResultCallback() {
    if (fightLayer)
        fightLayer->ResultCallback();
}

void SeaLogic::MarkerListCallback() {
    if (shopLayer)
        shopLayer->MarkerListCallback();
}

} // namespace qm
