/*
 * Runs a practice server and one caller for each test, and checks at the end that the server
 * reported no problems. Logging in starts the server when it is needed and remembers the player,
 * so that `books` can log in again under the same name. `refuses` and `withPlayer` use the caller
 * directly, so a server must have been started before them.
 */
#include "tests/support/ServerTest.h"

#include "platform/core/Diagnostics.h"

namespace qm::server {

ServerTest::~ServerTest() {
    EXPECT_THAT(run_.get<Diagnostics>().problems(), testing::IsEmpty());
}

void ServerTest::start(const std::function<void(Content&)>& change) {
    // The caller was made from the old server, so it goes before `emplace` destroys that server.
    caller.reset();
    server.emplace(change);
    caller.emplace(**server);
}

Value ServerTest::logIn(std::string_view player, const Value& changes) {
    // Changes to the seed go into the content at the start, so a login with changes replaces a
    // server that is already running.
    if (!server || !changes.empty())
        start([&](Content& content) { drive::changeSeed(content, player, changes); });
    player_ = player;
    return books();
}

testing::AssertionResult ServerTest::refuses(NetAction action, const Value& fields, std::string_view because) {
    const Value reply = caller->attempt(action.name, fields);
    // A refusal needs a code above 100. An empty `because` is found in any description, so by
    // default the code alone decides.
    const bool refused = reply["code"].toInt() > 100 && reply["description"].toString().find(because) != because.npos;
    return testing::AssertionResult(refused) << action.name << ' ' << fields << " was answered with " << reply;
}

Value ServerTest::books() {
    return caller->logIn(player_, server->firstZone());
}

void ServerTest::withPlayer(const std::function<void(Player)>& work) {
    (*server)->transact([&](World& world) { work(Player(world, caller->memberId())); });
}

} // namespace qm::server
