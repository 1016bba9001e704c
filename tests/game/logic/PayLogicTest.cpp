/*
 * Runs a whole purchase against the practice server: the logic asks for an order, the payment
 * callback receives the order text and returns a code, and the logic reports that code back. The
 * fixture records each stage in its own list, so that a test can tell which stage was reached and
 * how often. Refusals are tested at the first stage, where nothing may reach the payment.
 */
#include "game/logic/PayLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

/// The handshake against the practice server, with a payment service that takes every order with a code of its own.
class PayLogicTest : public GameTest {
protected:
    PayLogicTest() {
        start({.player = "rookie", .pay = [this](std::string_view order) {
                   orders.emplace_back(order);
                   return kResultCode;
               }});
        game->enter();
        // The hooks go in after entering the game, so the traffic of entering is not recorded.
        // Each calls the hook it replaces first.
        game->wiretap().reply = [this, heard = game->wiretap().reply](zq::WireMessage& message) {
            heard(message);
            replies.push_back(message.action + " " + message.data);
        };
        game->wiretap().request = [this, heard = game->wiretap().request](zq::WireMessage& message) {
            heard(message);
            if (message.action == "pay.finish")
                finishes.push_back(Value::parse(message.data));
        };
    }

    std::vector<std::string> repliesTo(std::string_view action) const {
        std::vector<std::string> found;
        for (const std::string& reply : replies) {
            // Replies are stored as action, space and data. The space in the prefix keeps out
            // longer action names, and the data is what follows the first space.
            if (reply.starts_with(std::string(action) + "_back "))
                found.push_back(reply.substr(reply.find(' ') + 1));
        }
        return found;
    }

    static constexpr int kResultCode = 7;
    std::vector<std::string> orders;
    std::vector<std::string> replies;
    std::vector<Value> finishes;
};

TEST_F(PayLogicTest, AnOrderGoesToThePaymentAndItsCodeBackToTheServerOnce) {
    logic<PayLogic>().sendReady(3);
    play("wait 1");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_THAT(orders[0], testing::MatchesRegex("type:3;rmb:30;orderNo:[A-Za-z0-9]+"));
    // The order number is whatever follows the last colon, and must return unchanged in the finish
    // request.
    const std::string orderNo = orders[0].substr(orders[0].rfind(':') + 1);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0]["result"], kResultCode);
    EXPECT_EQ(finishes[0]["orderNo"], orderNo);
    ASSERT_EQ(repliesTo("pay.finish").size(), 1u);
    // A refusal would carry a description, so its absence shows that the finish was accepted.
    EXPECT_THAT(repliesTo("pay.finish")[0], testing::Not(testing::HasSubstr("description")));

    // The server remembers the code; a second finish of the same order is refused.
    logic<PayLogic>().sendFinished(0, orderNo);
    play("expect text 这笔订单已经完成了");
    EXPECT_EQ(orders.size(), 1u);
}

TEST_F(PayLogicTest, ARefusedOrderStartsNoPayment) {
    logic<PayLogic>().sendReady(99);
    play("expect text 没有这种充值");
    // Type 3 is a valid one, so this time the order fails through the server's refusal and not
    // through an unknown type.
    play("refuse pay.ready");
    logic<PayLogic>().sendReady(3);
    play("wait 1");
    EXPECT_TRUE(orders.empty());
    EXPECT_TRUE(finishes.empty());
}

} // namespace
} // namespace qm
