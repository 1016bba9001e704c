#pragma once

#include "game/logic/CombatHostLogic.h"
#include "game/logic/GoodsSeller.h"

#include <optional>
#include <string>

namespace qm {

class SeaFightUILayer;
class SeaReadyUILayer;
class SeaResultUILayer;
class SeaShopUILayer;
class SeaUILayer;

/// The sea's one logic: it makes the map, the line-up, the market, the fight and its result, sends every request of
/// the `sea` module and hands each reply to the screen that waits for it. It hosts the sea fight and sells the
/// market's goods. A reply that finds its screen gone is only stored.
class SeaLogic : public CombatHostLogic, public GoodsSeller {
public:
    static constexpr LOGIC kId = LOGIC::SEA;

    Handle<SeaUILayer> mapLayer;
    Handle<SeaReadyUILayer> readyLayer;
    Handle<SeaShopUILayer> shopLayer;
    Handle<SeaFightUILayer> fightLayer;

    SeaLogic();

    /// "SeaRule" opens the map with its rule dialog.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;

    SentRequest fun_MainListSend();
    /// The callbacks of these hear the answer to their own request.
    SentRequest fun_AdventureSend(int postId, ReplyCallback<NetModule::sea::AdventureReply> callback);
    SentRequest fun_HelperSend(ReplyCallback<NetModule::sea::SeaHelperReply> callback);
    SentRequest fun_CalcCardSend(const std::string& ids, ReplyCallback<NetModule::sea::SeaCalcCardReply> callback);
    SentRequest fun_HireSend(int memberId);
    /// `positions` are the own card ids in slot order; `memberId` is the hired helper's lender, or 0.
    SentRequest fun_ReadySend(int postId, int memberId, const std::string& positions);
    SentRequest fun_ResultSend(const Value& fields);
    SentRequest fun_RewardSend(int postId, ReplyCallback<NetModule::sea::SeaRewardReply> callback);
    SentRequest fun_ResetSend();
    /// Without a flag when the market opens; 0 when its countdown has run out, 1 for a paid renewal.
    SentRequest fun_MarketListSend(std::optional<int> isRefresh);
    void fun_BuyCommodity(int id, ShopSlot& cell) override;
    Node& shopScreen() override;

private:
    CombatScreen* screen() const override;

    void MainCallback();
    void ResetCallback();
    void HireCallback();
    void ReadyCallback();
    void ResultCallback();
    void MarkerListCallback();
};

} // namespace qm
