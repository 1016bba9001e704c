/*
 * Applies the two gift box replies to the player's data. A list reply replaces the held boxes and
 * writes the look of each bag it names into the shared gift bag table. A used reply drops the
 * opened box and books its reward. Both end by working out the home card's gift flag anew from the
 * boxes left, so flag and list agree.
 */
#include "game/nethandle/GiftBoxNetHandle.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/battle/Reward.h"
#include "game/data/giftbox/GiftBoxMainInfo.h"
#include "game/data/home/HomeInfo.h"

#include <algorithm>

namespace qm {

namespace {

/// A gift bag as the list names it: [giftBagId, name, pic, description].
struct GiftBagLook {
    int sysId = 0;
    std::string name;
    std::string pic;
    std::string description;

    static GiftBagLook read(const Value& row) {
        // The columns are read from 1, not from 0.
        return {row.require<int>(1), row.require<std::string>(2), row.require<std::string>(3),
                row.require<std::string>(4)};
    }
};

/// Only the look of a bag comes with the list, so a known bag keeps what it holds, which tasks, activities and the
/// ladder read too.
void name(const GiftBagLook& look) {
    Table<GiftBagRow>& bags = NativeDbManager::fun_Instance().data.GiftBagData;
    // An id the table does not know starts as a row with only its sysId set. The row is changed as
    // a copy and then put back.
    GiftBagRow row = bags.find(look.sysId) ? *bags.find(look.sysId) : GiftBagRow{.sysId = look.sysId};
    row.name = look.name;
    row.pic = look.pic;
    row.description = look.description;
    bags.put(std::move(row));
}

void countGifts() {
    player().HomePlayer->hasGift = !giftBoxMainInfo().giftBoxs.empty();
}

} // namespace

namespace NetModule::giftbox {

struct GiftBoxListReply {
    std::vector<GiftBoxRow> giftBoxs;
    std::vector<GiftBagLook> giftBoxInfos;

    static GiftBoxListReply read(const Value& data) {
        GiftBoxListReply list;
        for (const Value& row : data.requireList("giftBoxs").items())
            list.giftBoxs.push_back(GiftBoxRow::read(row));
        // The looks are optional: a reply without them leaves the bag table as it was, while
        // giftBoxs is required.
        if (data.has("giftBoxInfos")) {
            for (const Value& row : data.requireList("giftBoxInfos").items())
                list.giftBoxInfos.push_back(GiftBagLook::read(row));
        }
        return list;
    }
};

} // namespace NetModule::giftbox

void GiftBoxNetHandle::fun_ResponseHandle(NetReply, Reply& reply) {
    if (auto* list = reply.as(NetModule::giftbox::list_back)) {
        const auto& [boxes, looks] = *list;
        std::ranges::for_each(looks, name);
        giftBoxMainInfo().giftBoxs = boxes;
        countGifts();
    } else if (const auto* reward = reply.as(NetModule::giftbox::used_back)) {
        // The opened box is known only from the request, as the reply brings just the reward. If
        // no held box has that id, nothing is removed and the reward is still booked.
        std::erase_if(giftBoxMainInfo().giftBoxs, [opened = reply.request().require<int>("playerGiftBoxId")](
                                                      const GiftBoxRow& box) { return box.playerGiftBoxId == opened; });
        parseTaskResult(*reward);
        countGifts();
    }
}

} // namespace qm
