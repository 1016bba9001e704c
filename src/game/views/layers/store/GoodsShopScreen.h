#pragma once

#include "frame/cfg/ServerConfig.h"
#include "game/data/store/ShopStoreMainInfo.h"
#include "game/views/layers/store/StoreScreen.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "platform/core/Timers.h"

#include <vector>

namespace qm {

class GoodsSeller;

/// What the shops that renew their goods share: the grid of goods cells, the countdown to the next renewal and the
/// button for a paid one. A subclass keeps the goods and the time in its records and asks for the list.
class GoodsShopScreen : public StoreScreen {
public:
    /// Counts the cooldown down once a second with `coolDown()`; at 0 it asks for the renewal that is due, on the
    /// tick that reaches it.
    void start_TimeScheduler();
    void stop_TimeScheduler();

protected:
    explicit GoodsShopScreen(const ScreenTraits& traits);

    /// One second of the record's cooldown has passed. Its seconds left.
    virtual int coolDown() = 0;
    /// Whether the tick that brings the count to 0 shows 00:00:00 before it asks for the renewal; else the label keeps
    /// its last second. Such a shop tells the seconds that its record holds.
    virtual bool showsZero() const { return false; }
    virtual int coolingTime() const { return 0; }
    /// The paid renewals made so far.
    virtual int renewalCount() const = 0;
    /// What the paid renewals cost, in the order of use.
    virtual const PriceList& renewalPrices() const;
    virtual void requestRenewal(bool paid) = 0;
    /// The renewal button: the price, then a toast when the money falls short, else a confirmation.
    virtual void offerRenewal();

    void fillGoods(const std::vector<StoreGoodsInfo>& goods, GoodsSeller& seller);
    /// One cell of `Slot` for each of the goods, made of it and `extra`.
    template <class Slot, class Goods, class... Extra>
    void fillGoodsWith(const std::vector<Goods>& goods, Extra&... extra) {
        mGoodsTableScrollLayer->removeAllItem();
        for (const Goods& slot : goods)
            mGoodsTableScrollLayer->pushItem<Slot>(slot, extra...);
        mGoodsTableScrollLayer->refreshPosition();
    }

private:
    void addCountdown();
    void addGoodsGrid();
    void tick();
    void refreshPerCoolingTime(int seconds, bool lowered);

    Handle<Label> lbl_Time;
    Handle<TableScrollLayer> mGoodsTableScrollLayer;
    TimerId refreshScheduler = TimerId::None;
};

} // namespace qm
