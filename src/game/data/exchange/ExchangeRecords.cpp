/*
 * Turns the rows of exchange replies into records, with cells numbered from 1. What a record
 * cannot do without goes through `require`, and some other cells fall back to a default. Names,
 * pictures and ranks are not in the rows: they are looked up by id, in the small table of goods
 * here or in the static tables. An investment's time left becomes a wall-clock deadline while its
 * row is read, and the shop's cooldown is worked out likewise, so a reply has to be read as it
 * arrives.
 */
#include "game/data/exchange/ExchangeRecords.h"

#include "frame/managers/NativeDbManager.h"
#include "platform/core/Value.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Format.h"
#include "util/LocalTime.h"
#include "util/Numbered.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace qm {
namespace {

struct Good {
    std::string_view nameKey;
    std::string_view iconStem;
};

// Indexed by futureId, so the order matters: id 2 is iron, and its icon is exchange_ui/iron.png.
constexpr Numbered<Good, kFuturesGoods> kGoods{
    {{{"lchar_yang_mao", "wool"}, {"lchar_tie_kuang", "iron"}, {"lchar_gu_wu", "cereal"}, {"lchar_mei_tan", "coal"}}}};

/// An investment matures on the device this much later than on the server, so that the server always agrees.
constexpr int kMaturingMargin = 5;

// Lets one reader serve both shapes of a record: a list is read by position, anything else by key.
const Value& field(const Value& row, int position, std::string_view key) {
    return row.isArray() ? row.column(position) : row[key];
}

/// A cell of a positional row or a member of a keyed record, which must be there.
template <class T>
T required(const Value& row, int position, std::string_view key) {
    return row.isArray() ? row.require<T>(position) : row.require<T>(key);
}

/// A cell that a short row may lack, 0 when it does.
Amount optionalCell(const Value& row, int position) {
    // Only a null cell counts as lacking; one that is there still has to pass `require`.
    return row.column(position).isNull() ? 0 : row.require<Amount>(position);
}

/// A cell that must hold a list.
const Value& listCell(const Value& row, int position) {
    const Value& cell = row.column(position);
    return cell.isArray() ? cell : throw ValueError("missing or malformed list " + std::to_string(position));
}

// The tables keep picture and rank under different member names, so the caller passes pointers to
// those members. Goods without a static row keep picture 0, rank 0 and an empty name.
template <class Row>
void describe(ExchangeGoodsInfo& goods, const Table<Row>& table, int Row::*pic, int Row::*rank) {
    if (const Row* row = table.find(goods.goodsId)) {
        goods.pic = row->*pic;
        goods.rank = row->*rank;
        goods.name = row->name;
    }
}

} // namespace

ClockReading ClockReading::now() {
    return {nowSeconds()};
}

bool ClockReading::update() {
    const std::int64_t before = seconds;
    seconds = nowSeconds();
    // Any difference counts as a change, also a clock that was set back.
    return seconds != before;
}

FuturesInfo FuturesInfo::init(const Value& row) {
    FuturesInfo good{.futureId = row.require<int>(1),
                     .dealPrice = row.require<Amount>(2),
                     .stock = row.require<Amount>(3),
                     .mixed = row.require<int>(4),
                     .id = row.require<std::int64_t>(5),
                     .num = row.require<Amount>(6),
                     .avePrice = row.require<double>(7)};
    // `has` guards the lookup, so an id outside the table leaves the name empty and the rest of
    // the row intact.
    if (kGoods.has(good.futureId))
        good.name = zq::text(kGoods[good.futureId].nameKey);
    return good;
}

std::string FuturesInfo::icon() const {
    return kGoods.has(futureId) ? formatText("exchange_ui/%s.png", kGoods[futureId].iconStem) : "";
}

InvestmentInfo InvestmentInfo::init(const Value& row) {
    // One reading serves both the deadline and the first countdown value. With 60 seconds left in
    // the row, `remaining` starts at exactly 65, even if the second turns while the row is read.
    const std::int64_t now = nowSeconds();
    return {.investmentId = required<std::int64_t>(row, 1, "investmentId"),
            .num = required<Amount>(row, 2, "num"),
            .endTime = now + required<std::int64_t>(row, 3, "endTime") + kMaturingMargin,
            .mLocalTime = {now}};
}

TranMsgInfo TranMsgInfo::init(const Value& row) {
    TranMsgInfo message;
    field(row, 1, "futuresId").readInto(message.futuresId);
    field(row, 2, "msgId").readInto(message.msgId);
    field(row, 3, "getTime").readInto(message.getTime);
    // Must follow the reading of msgId, which is the key. The pointer refers to the static table's
    // own row.
    message.msgData = staticData().TranMsgData.find(message.msgId);
    return message;
}

TransactionInfo TransactionInfo::init(const Value& row) {
    return {row.require<std::int64_t>(1), row.require<int>(2), row.require<Amount>(3), row.require<Amount>(4)};
}

TransactionInfo TransactionInfo::initUndo(const Value& row) {
    // The first four cells are the same for every order; only an order to sell has the fifth.
    TransactionInfo order = init(row);
    order.retPrice = row.require<Amount>(5);
    return order;
}

InvestmentEntry InvestmentEntry::read(const Value& entry) {
    InvestmentEntry read{.finishNum = entry.require<Amount>(2),
                         .inNum = entry.require<Amount>(3),
                         .totalNum = optionalCell(entry, 4),
                         .secondsToLimit = optionalCell(entry, 5)};
    // A first cell that is no list throws, so the whole entry is refused instead of passing for
    // one without investments.
    for (const Value& row : listCell(entry, 1).items())
        read.investments.push_back(InvestmentInfo::init(row));
    return read;
}

NewInvestment NewInvestment::read(const Value& reply) {
    const Value& info = reply["investmentInfo"];
    // A missing total or limit counts as 0, whereas the id must be in the reply itself.
    return {reply.require<std::int64_t>("investmentId"), InvestmentInfo::init(info),
            info.maybe<Amount>("total").value_or(0), info.maybe<std::int64_t>("limitTime").value_or(0)};
}

TranMsgDay TranMsgDay::read(const Value& entry) {
    TranMsgDay day{entry.column(1).toString("2014/01/01")};
    for (const Value& row : entry.column(2).items())
        day.FuturesMsgs.push_back(TranMsgInfo::init(row));
    return day;
}

MyFuturesInfo MyFuturesInfo::init(const Value& row) {
    return {row.require<std::int64_t>(1), row.require<int>(2), row.require<Amount>(3), row.require<Amount>(4),
            row.require<Amount>(5)};
}

std::string MyFuturesInfo::avgPrice() const {
    // The check also keeps the division from a zero count. 50 paid for 4 units gives " 12.50",
    // padded to six characters.
    return num > 0 ? fmt::format("{:6.2f}", static_cast<double>(totalMoney) / static_cast<double>(num)) : "";
}

ExchangeGoodsInfo ExchangeGoodsInfo::init(const Value& row) {
    // A slot that does not say that it is on sale is sold out.
    ExchangeGoodsInfo goods{.id = row.require<std::int64_t>(1),
                            .type = row.require<ExchangeGoodsType>(2),
                            .goodsId = row.require<int>(3),
                            .num = row.require<int>(4),
                            .price = row.require<Amount>(5),
                            .soldOut = row.column(6).isNull() || row.require<int>(6) == 1,
                            .discount = row.column(7).isNull() ? 0 : row.require<double>(7)};
    // A fragment is described by the row of its whole card or piece of equipment, since its
    // goodsId is looked up in the same table.
    switch (goods.type) {
    case ExchangeGoodsType::Card:
    case ExchangeGoodsType::CardFragment:
        describe(goods, staticData().CardData, &CardRow::image, &CardRow::type);
        break;
    case ExchangeGoodsType::Equipment:
    case ExchangeGoodsType::EquipmentFragment:
        describe(goods, staticData().EquipmentData, &EquipmentRow::pic, &EquipmentRow::rank);
        break;
    case ExchangeGoodsType::Prop:
        describe(goods, staticData().PropsData, &PropsRow::pic, &PropsRow::quality);
        break;
    }
    return goods;
}

ExchangeShopInfo ExchangeShopInfo::init(const Value& reply) {
    ExchangeShopInfo shop;
    reply["currentCur"].readInto(shop.currentCur);
    // The fallback of -1 fails the range check, so an hour that is missing or out of range leaves
    // the default of 12.
    if (const int hour = reply["refreshTime"].toInt(-1); hour >= 0 && hour <= 24)
        shop.refreshTime = hour;
    for (const Value& row : reply.requireList("goods").items())
        shop.GoodsInfos.push_back(ExchangeGoodsInfo::init(row));
    const LocalTime now;
    // An hour that has already begun belongs to tomorrow. At 12:30 a refresh hour of 12 becomes
    // 36, which leaves 36 * 3600 - 45000 = 84600 seconds. Without this step the cooldown would be
    // zero or negative.
    if (shop.refreshTime <= now.hour)
        shop.refreshTime += 24;
    shop.perCoolingTime = shop.refreshTime * 3600 - now.getTotalSecond();
    return shop;
}

} // namespace qm
