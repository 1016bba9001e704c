#pragma once

#include "platform/core/Run.h"
#include "server/ledger/Player.h"
#include "tools/drive/Caller.h"
#include "tools/drive/PracticeServer.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm::server {

/// The practice server on the built content, spoken to over the wire. The test fails when the server meets an error of
/// its own, which a refusal is not.
///
///     logIn("veteran", {{"gold", 100}});
///     EXPECT_EQ(call(NetModule::goldHand::getGold)["money"], 4990);
///     EXPECT_TRUE(refuses(NetModule::card::skill, {{"playerCardId", 99}, {"position", 1}}));
class ServerTest : public testing::Test {
protected:
    ~ServerTest() override;

    /// Starts the server, if need be with changes to its content. `logIn` does that when no server runs yet.
    void start(const std::function<void(Content&)>& change = {});
    /// Logs in as one of the content's players, with `changes` laid over the seed. Returns the login reply.
    Value logIn(std::string_view player, const Value& changes = {});

    /// Throws on a refusal.
    Value call(NetAction action, const Value& fields = {}) { return caller->call(action.name, fields); }
    /// Whether the request is refused, with a description that contains the given text.
    testing::AssertionResult refuses(NetAction action, const Value& fields = {}, std::string_view because = "");
    std::vector<Value> takePushes(NetReply push) { return caller->takePushes(push.name); }

    /// Logs in again, to see what the server has kept.
    Value books();
    /// Reads or changes the player's books directly.
    void withPlayer(const std::function<void(Player)>& work);
    void advance(double seconds) { server->advance(seconds); }
    const StaticData& data() { return (*server)->content().data; }

    std::optional<drive::PracticeServer> server;
    std::optional<drive::Caller> caller;

private:
    qm::Run run_;
    std::string player_;
};

} // namespace qm::server
