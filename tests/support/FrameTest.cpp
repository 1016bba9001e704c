/*
 * Starts the game on top of EngineTest with a network that records instead of sending. Requests
 * end up decoded in sent, downloads are answered from served, and a test plays the server by
 * passing replies to receive or refuse. Text on the screen is found by walking the node tree,
 * which is also how tapText knows where to tap.
 */
#include "tests/support/FrameTest.h"

#include "frame/managers/GameManager.h"
#include "game/App.h"
#include "platform/core/Locations.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/zq/InstructionControl.h"

#include <tuple>

namespace qm {
namespace {

/// Keeps what is sent. Its sockets stay in the opening state.
class RecordingNetwork : public zq::Network {
public:
    // Holds references to the fixture's members, so an address that a test adds to served later is
    // still found.
    RecordingNetwork(std::vector<zq::WireMessage>& sent, const std::map<std::string, std::string>& served)
        : sent_(sent), served_(served) {}

    std::unique_ptr<zq::Socket> connect(const zq::Endpoint&) override { return std::make_unique<Socket>(sent_); }
    std::unique_ptr<zq::Transfer> fetch(const std::string& url) override {
        auto transfer = std::make_unique<Transfer>();
        if (served_.contains(url))
            transfer->step = {Transfer::Step::State::Done, served_.at(url)};
        return transfer;
    }

private:
    struct Socket : zq::Socket {
        explicit Socket(std::vector<zq::WireMessage>& sent) : sent(sent) {}
        // A frame that cannot be decoded throws here, at the moment it is sent.
        void send(std::string frame) override { sent.push_back(zq::WireMessage::decode(frame).value()); }
        void ping() override {}
        std::optional<Event> poll() override { return std::nullopt; }

        std::vector<zq::WireMessage>& sent;
    };
    struct Transfer : zq::Transfer {
        Step poll() override { return step; }

        Step step{Step::State::Failed};
    };

    std::vector<zq::WireMessage>& sent_;
    const std::map<std::string, std::string>& served_;
};

// Searches the whole subtree and lets later finds replace earlier ones, since children lie above
// their parent and later siblings above earlier ones. An invisible node hides everything below it.
const Node* findShowing(const Node& node, std::string_view text) {
    if (!node.isVisible())
        return nullptr;
    const Node* found = node.shownText() == text ? &node : nullptr;
    for (const Node* child : node.children()) {
        if (const Node* above = findShowing(*child, text))
            found = above;
    }
    return found;
}

} // namespace

FrameTest::FrameTest(int width, int height) : EngineTest(width, height, locations::assets()) {
    run.emplace<gm::GameDynamic>(gm::BridgeSetup{.restart = [this] { ++restarts; }});
    // The recording network has to be in the run before the connections are set up and the game
    // starts.
    run.emplace<zq::Network, RecordingNetwork>(sent, served);
    auto& sockets = run.emplace<zq::InstructionControl>(zq::Endpoint{}, [](const zq::WireMessage&) {});
    for (const char* connection : {zq::connection::logic, zq::connection::message})
        sockets.initCommunication(connection, "localhost", 1, "", 1);
    Diagnostics::fun_Instance().setErrorHandler(onUncaughtError);
    registerGame();
    gameManager().init();
}

void FrameTest::receive(NetReply reply, const Value& data) {
    // The data goes in as text, so the game parses it as it would a message off the wire.
    std::ignore = guarded([&] { netReceiveHandle({std::string(reply.module), std::string(reply.name), data.dump()}); });
}

void FrameTest::refuse(NetReply reply, int code, std::string_view description) {
    receive(reply, {{"code", code}, {"description", description}});
}

std::vector<std::string> FrameTest::sentActions() const {
    std::vector<std::string> actions;
    actions.reserve(sent.size());
    for (const zq::WireMessage& message : sent)
        actions.push_back(message.action);
    return actions;
}

const Node* FrameTest::nodeShowing(std::string_view text) const {
    return findShowing(engine.root(), text);
}

void FrameTest::tapText(std::string_view text) {
    const Node* node = nodeShowing(text);
    // A failed assertion leaves only this function: nothing is tapped, but the calling test goes
    // on.
    ASSERT_TRUE(node) << "nothing shows " << text;
    tap(node->worldBounds().center());
    wait(0.1);
}

} // namespace qm
