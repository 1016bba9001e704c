#include "game/data/exchange/ExchangeMainInfo.h"

#include "platform/core/Value.h"
#include "util/LocalTime.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

constexpr char kUnknownDay[] = "2014/01/01";

std::int64_t deadline(const Value& secondsLeft) {
    return nowSeconds() + secondsLeft.toInt();
}

} // namespace

FuturesRow FuturesRow::read(const Value& row) {
    return {row.require<std::int64_t>(1), row.require<int>(2), row.require<Amount>(3)};
}

FuturesInfo* ExchangeMainInfo::good(int position) {
    return const_cast<FuturesInfo*>(std::as_const(*this).good(position));
}

const FuturesInfo* ExchangeMainInfo::good(int position) const {
    const bool listed = position >= 1 && position <= std::ssize(FuturesInfos);
    return listed ? &FuturesInfos[static_cast<std::size_t>(position - 1)] : nullptr;
}

void ExchangeMainInfo::init(const Value& reply) {
    FuturesInfos.clear();
    for (const Value& row : reply["futures"].items())
        FuturesInfos.push_back(FuturesInfo::init(row));
}

void ExchangeMainInfo::addInvestment(int futureId, std::int64_t investmentId, const InvestmentInfo& investment) {
    auto& list = InvestmentList[futureId];
    if (std::ranges::find(list, investmentId, &InvestmentInfo::investmentId) == list.end())
        list.insert(list.begin(), investment);
}

void ExchangeMainInfo::initInvestmentList(const Value& reply) {
    const Value& entries = reply["investmentList"];
    for (int futureId = 1; futureId <= std::min(entries.size(), kFuturesGoods); ++futureId) {
        const Value& entry = entries.column(futureId);
        std::vector<std::int64_t> listed;
        for (const Value& row : entry.column(1).items()) {
            const InvestmentInfo investment = InvestmentInfo::init(row);
            addInvestment(futureId, investment.investmentId, investment);
            listed.push_back(investment.investmentId);
        }
        std::erase_if(InvestmentList[futureId], [&](const InvestmentInfo& investment) {
            return std::ranges::find(listed, investment.investmentId) == listed.end();
        });
        investState[futureId] = {.finishNum = entry.column(2).toInt64(),
                                 .inNum = entry.column(3).toInt64(),
                                 .totalNum = entry.column(4).toInt64(),
                                 .limitTime = deadline(entry.column(5))};
    }
}

void ExchangeMainInfo::updata_Invest(int futureId, const Value& reply) {
    if (!investState.has(futureId))
        return;
    const Value& info = reply["investmentInfo"];
    addInvestment(futureId, reply["investmentId"].toInt64(), InvestmentInfo::init(info));
    investState[futureId].totalNum = info["total"].toInt64();
    investState[futureId].limitTime = deadline(info["limitTime"]);
}

void ExchangeMainInfo::finish_Invest(int futureId, std::int64_t investmentId) {
    if (!InvestmentList.has(futureId))
        return;
    auto& list = InvestmentList[futureId];
    const auto investment = std::ranges::find(list, investmentId, &InvestmentInfo::investmentId);
    if (investment == list.end())
        return;
    buy_FuturesInfos(futureId, investment->num);
    list.erase(investment);
}

void ExchangeMainInfo::init_MsgList(const Value& reply) {
    MsgList.clear();
    for (const Value& entry : reply["msgs"].items()) {
        MsgList.push_back({entry.column(1).toString(kUnknownDay)});
        for (const Value& row : entry.column(2).items())
            MsgList.back().FuturesMsgs.push_back(TranMsgInfo::init(row));
    }
}

void ExchangeMainInfo::insert_NewMsg(const Value& reply) {
    const std::string day = reply["getDay"].toString(kUnknownDay);
    if (MsgList.empty() || MsgList.front().getDay != day)
        MsgList.insert(MsgList.begin(), {day});
    auto& messages = MsgList.front().FuturesMsgs;
    messages.insert(messages.begin(), TranMsgInfo::init(reply));
}

void ExchangeMainInfo::updata_MsgRestartTime(const Value& reply) {
    msgReStartTime = deadline(reply["reStartTime"]);
}

void ExchangeMainInfo::init_BuyList(const Value& reply) {
    BuyListInfos.clear();
    for (const Value& row : reply["data"].items()) {
        TransactionInfo& order = BuyListInfos.emplace_back(TransactionInfo::init(row));
        if (const FuturesInfo* ordered = good(order.futureId))
            order.name = ordered->name;
    }
}

void ExchangeMainInfo::init_UndoList(const Value& reply) {
    UndoListInfos.clear();
    for (const Value& row : reply["data"].items()) {
        TransactionInfo& order = UndoListInfos.emplace_back(TransactionInfo::init(row));
        const FuturesInfo* ordered = good(order.futureId);
        order.fill_UndoListData(ordered ? ordered->name : "", row.column(5).toInt64());
    }
}

void ExchangeMainInfo::remove_UndoList(std::int64_t id) {
    std::erase_if(UndoListInfos, [id](const TransactionInfo& order) { return order.id == id; });
}

void ExchangeMainInfo::buy_FuturesInfos(int position, Amount num) {
    if (FuturesInfo* held = good(position))
        held->num += num;
}

void ExchangeMainInfo::cacheFugures(const std::vector<FuturesRow>& rows, bool add) {
    for (const FuturesRow& row : rows) {
        if (FuturesInfo* held = good(row.futureId))
            held->num = row.num + (add ? held->num : 0);
    }
}

} // namespace qm
