#include "rules/NetModule.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Request.h"
#include "server/ledger/Kept.h"
#include "server/ledger/Player.h"
#include "util/Format.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace qm::server {
namespace {

constexpr int kLongestOrderNo = 32;

/// An order that the server prepared for the native payment. No money moves here: the result is only recorded.
struct Order {
    std::string orderNo;
    int type = 0;
    int rmb = 0;
    std::int64_t readyAt = 0;
    /// The payment's result code, as the client reported it.
    std::optional<int> result;

    void fields(auto& field) {
        field("orderNo", orderNo)("type", type)("rmb", rmb)("readyAt", readyAt)("result", result);
    }
};

/// The newest `kKeptOrders`, oldest first: a payment is finished within minutes of its order, or never.
struct Orders {
    std::vector<Order> orders;

    static constexpr std::size_t kKeptOrders = 20;

    static constexpr auto kind = "payOrders";
    void fields(auto& field) { field("orders", orders); }
};

Value ready(Request& request) {
    const int type = request.number("type");
    const auto& kinds = request.settings("recharge")["kinds"].items();
    const auto kind = std::ranges::find_if(kinds, [&](const Value& row) { return row.column(1).toInt() == type; });
    require(kind != kinds.end(), "没有这种充值");

    // Letters and digits only, as the order text joins its fields with ":" and ";".
    const int serial = request.books.nextId("payOrder");
    const std::string orderNo = formatText("QM%d%08d%04d", request.today, serial, request.dice.between(0, 9999));
    const int rmb = kind->column(2).toInt();
    std::vector<Order>& orders = request.player().state<Orders>().orders;
    orders.push_back({.orderNo = orderNo, .type = type, .rmb = rmb, .readyAt = request.now});
    keepNewest(orders, Orders::kKeptOrders);
    return {{"type", type}, {"rmb", rmb}, {"orderNo", orderNo}};
}

/// Only an order issued to this player, and only once.
Value finish(Request& request) {
    const int result = request.number("result", INT_MIN);
    const std::string orderNo = request.string("orderNo", kLongestOrderNo);
    std::vector<Order>& orders = request.player().state<Orders>().orders;
    Order& order = listed(orders, orderNo, &Order::orderNo, "找不到这笔订单");
    require(!order.result, "这笔订单已经完成了");
    order.result = result;
    return {};
}

} // namespace

void addPayModule(Modules& modules) {
    modules.on(NetModule::pay::ready, ready);
    modules.on(NetModule::pay::finish, finish);
}

} // namespace qm::server
