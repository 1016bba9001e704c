/*
 * Keeps the player's exchange state: goods held, running investments, orders and messages. Goods
 * are numbered from 1, and the same number finds a good's holding, its investments and their
 * state. Finished investments flow back into the holdings, and remaining seconds are stored as
 * absolute times, so they need no counting down.
 */
#include "game/data/exchange/ExchangeMainInfo.h"

#include "platform/core/Value.h"
#include "util/LocalTime.h"

#include <algorithm>
#include <utility>

namespace qm {
FuturesRow FuturesRow::read(const Value& row) {
    return {row.require<std::int64_t>(1), row.require<int>(2), row.require<Amount>(3)};
}

FuturesInfo* ExchangeMainInfo::good(int position) {
    // Shares the range check of the const overload. Casting const away is allowed because the
    // object was reached through a non-const `this`.
    return const_cast<FuturesInfo*>(std::as_const(*this).good(position));
}

const FuturesInfo* ExchangeMainInfo::good(int position) const {
    // With three goods, position 3 reads index 2, while 0 and 4 give null.
    const bool listed = position >= 1 && position <= std::ssize(FuturesInfos);
    return listed ? &FuturesInfos[static_cast<std::size_t>(position - 1)] : nullptr;
}

// Newest first. An id already in the list keeps its present entry, and the new data is ignored.
void ExchangeMainInfo::addInvestment(int futureId, std::int64_t investmentId, const InvestmentInfo& investment) {
    auto& list = InvestmentList[futureId];
    if (std::ranges::find(list, investmentId, &InvestmentInfo::investmentId) == list.end())
        list.insert(list.begin(), investment);
}

// Brings the held investments in line with the entries, entry 0 belonging to good 1. Missing ones
// are added and vanished ones removed, while those in both keep their objects. As each new one
// goes to the front, ids 10, 11 end up as 11, 10.
void ExchangeMainInfo::initInvestmentList(const std::vector<InvestmentEntry>& entries) {
    for (int futureId = 1; futureId <= std::min(std::ssize(entries), std::ptrdiff_t{kFuturesGoods}); ++futureId) {
        const InvestmentEntry& entry = entries[static_cast<std::size_t>(futureId - 1)];
        for (const InvestmentInfo& investment : entry.investments)
            addInvestment(futureId, investment.investmentId, investment);
        std::erase_if(InvestmentList[futureId], [&](const InvestmentInfo& held) {
            return std::ranges::find(entry.investments, held.investmentId, &InvestmentInfo::investmentId) ==
                   entry.investments.end();
        });
        investState[futureId] = {.finishNum = entry.finishNum,
                                 .inNum = entry.inNum,
                                 .totalNum = entry.totalNum,
                                 .limitTime = nowSeconds() + entry.secondsToLimit};
    }
}

void ExchangeMainInfo::updata_Invest(int futureId, const NewInvestment& investment) {
    if (!investState.has(futureId))
        return;
    addInvestment(futureId, investment.investmentId, investment.info);
    investState[futureId].totalNum = investment.total;
    investState[futureId].limitTime = nowSeconds() + investment.limitTime;
}

// An id that is no longer listed returns early, so finishing the same investment twice credits it
// once.
void ExchangeMainInfo::finish_Invest(int futureId, std::int64_t investmentId) {
    if (!InvestmentList.has(futureId))
        return;
    auto& list = InvestmentList[futureId];
    const auto investment = std::ranges::find(list, investmentId, &InvestmentInfo::investmentId);
    if (investment == list.end())
        return;
    // Must precede the erase, which invalidates `investment`.
    buy_FuturesInfos(futureId, investment->num);
    list.erase(investment);
}

// A false from `ticked` ends the pass at once, leaving later clocks unread. It must return false
// after adding or removing investments of this good, since the loop's iterators would no longer
// hold.
void ExchangeMainInfo::readInvestmentClocks(int futureId, const std::function<bool(const InvestmentInfo&)>& ticked) {
    for (InvestmentInfo& investment : InvestmentList[futureId]) {
        if (investment.mLocalTime.update() && !ticked(investment))
            return;
    }
}

void ExchangeMainInfo::insert_NewMsg(const std::string& day, const TranMsgInfo& message) {
    // Only the front day is compared, so messages must arrive in order of days to share one group.
    if (MsgList.empty() || MsgList.front().getDay != day)
        MsgList.insert(MsgList.begin(), {day});
    auto& messages = MsgList.front().FuturesMsgs;
    messages.insert(messages.begin(), message);
}

void ExchangeMainInfo::updata_MsgRestartTime(std::int64_t secondsLeft) {
    msgReStartTime = nowSeconds() + secondsLeft;
}

// Names come from the goods, which must be filled first; an order for an unlisted good keeps the
// name it came with.
void ExchangeMainInfo::init_BuyList(std::vector<TransactionInfo> orders) {
    BuyListInfos = std::move(orders);
    for (TransactionInfo& order : BuyListInfos) {
        if (const FuturesInfo* ordered = good(order.futureId))
            order.name = ordered->name;
    }
}

void ExchangeMainInfo::init_UndoList(std::vector<TransactionInfo> orders) {
    UndoListInfos = std::move(orders);
    for (TransactionInfo& order : UndoListInfos) {
        const FuturesInfo* ordered = good(order.futureId);
        order.fill_UndoListData(ordered ? ordered->name : "", order.retPrice);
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
        // With 10 held and a row of 40, `add` gives 50, and without it the row replaces the
        // holding with 40.
        if (FuturesInfo* held = good(row.futureId))
            held->num = row.num + (add ? held->num : 0);
    }
}

} // namespace qm
