// A host at rest sleeps until something happens, and what the network hears unasked is what happens.

#include "platform/core/Mailbox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Display.h"
#include "platform/engine/draw/Texture.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/host/Host.h"
#include "platform/zq/InstructionControl.h"
#include "platform/zq/SystemNetwork.h"
#include "tests/support/RealTime.h"
#include "tests/support/TempDir.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace qm {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;

constexpr double kFrame = 1.0 / 60;
constexpr Color kRed(255, 0, 0), kBlue(0, 0, 255);

/// A game server that takes one connection, and pushes one message when it is told to.
class PushingServer {
public:
    PushingServer()
        : thread_([this] {
              try {
                  websocket::stream<tcp::socket> socket(acceptor_.accept());
                  socket.accept();
                  pushNow_.get_future().wait();
                  socket.write(asio::buffer(zq::WireMessage{"chat", "world_push", R"({"text":"hello"})"}.encode()));
                  boost::beast::flat_buffer buffer;
                  socket.read(buffer);
              } catch (const boost::system::system_error&) {
                  // The client has gone.
              }
          }) {}
    ~PushingServer() {
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        if (!pushed_)
            push();
        thread_.join();
    }

    int port() const { return acceptor_.local_endpoint().port(); }
    void push() {
        pushed_ = true;
        pushNow_.set_value();
    }

private:
    asio::io_context loop_;
    tcp::acceptor acceptor_{loop_, {asio::ip::address_v4::loopback(), 0}};
    std::promise<void> pushNow_;
    bool pushed_ = false;
    std::thread thread_;
};

/// What a window's event queue does for the desktop's loop: a wake from any thread ends a rest.
class Alarm {
public:
    void ring() {
        {
            const std::lock_guard lock(mutex_);
            rung_ = true;
        }
        rang_.notify_one();
    }
    /// Whether it rang within `limit`, which only ends a test that has failed.
    bool sleepUntilRung(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        return rang_.wait_for(lock, limit, [this] { return std::exchange(rung_, false); });
    }

private:
    std::mutex mutex_;
    std::condition_variable rang_;
    bool rung_ = false;
};

TEST(WakeTest, APushDuringAStillStretchWakesTheHostAndIsDrawnInTheNextFrame) {
    PushingServer server;
    Alarm alarm;
    Handle<Sprite> sign;
    bool connected = false;
    const TempDir assets;
    const TempDir state;
    Display display(960, 640);
    const auto start = [&] {
        Scene& scene = Engine::fun_Instance().runScene();
        const auto white = std::make_shared<Texture>(Image(40, 40, Color::white()));
        sign = scene.addAt<Sprite>({100, 100}, SpriteFrame::of(white));
        sign->setColor(kBlue);
        zq::InstructionControl::fun_Instance().initCommunication(zq::connection::logic, "127.0.0.1", server.port(),
                                                                 "gameServer/interface", 0);
    };
    const auto receive = [&](const zq::WireMessage& message) {
        connected = connected || message.action == "connect_success";
        if (message.action == "world_push")
            sign->setColor(kRed);
    };
    const auto equip = [](qm::Run& run) {
        run.emplace<zq::Network, zq::SystemNetwork>(
            "", [sender = Mailbox::fun_Instance().sender()] { sender.post([] {}); });
    };
    Host host({.assets = assets.path(), .state = state.path()}, display, {.appRun = start, .netReceiveHandle = receive},
              {.equip = equip, .wake = [&] { alarm.ring(); }});
    Engine& engine = Engine::fun_Instance();

    // The connection opens; the frames pass until nothing moves and nothing is awaited.
    ASSERT_TRUE(eventually([&] {
        host.step(kFrame);
        engine.draw();
        return connected && host.restFor() > 0;
    }));
    ASSERT_GT(host.restFor(), 10) << "until the first ping";
    alarm.sleepUntilRung(std::chrono::seconds(0));
    for (int frame = 0; frame < 3; ++frame) {
        host.step(kFrame);
        EXPECT_FALSE(engine.draw());
    }

    // The host rests until the ping, unless it is woken: the push wakes it long before.
    server.push();
    ASSERT_TRUE(alarm.sleepUntilRung(std::chrono::seconds(10)));
    host.step(kFrame);
    EXPECT_TRUE(engine.draw());
    EXPECT_EQ(sign->color(), kRed);
    EXPECT_EQ(engine.display().capture().at(100, 540), kRed);
}

} // namespace
} // namespace qm
