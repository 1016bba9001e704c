/*
 * Opens WebSockets, plain or over TLS, as a chain of asynchronous steps: name resolution on a
 * detached thread, then the TCP connection, the TLS handshake if any, the WebSocket upgrade and a
 * loop of reads. Each completion starts the next step and runs only inside `poll`, so the socket's
 * own state needs no lock; the `Resolution` is what it shares with its thread. Completions queue
 * events, which `poll` hands out one at a time, and an error in a step ends in `close`.
 */
#include "platform/zq/SocketWatcher.h"
#include "platform/zq/SystemNetwork.h"
#include "platform/zq/WireMessage.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

#include <deque>
#include <mutex>
#include <thread>

namespace qm::zq {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Kind = Socket::Event::Kind;

using PlainStream = tcp::socket;
using TlsStream = beast::ssl_stream<tcp::socket>;

/// The places that a name stands for, found on a thread of their own, since the system's resolver blocks. What the
/// thread finds waits here for the socket, which may be gone by then.
struct Resolution {
    std::mutex mutex;
    bool done = false;
    beast::error_code error;
    tcp::resolver::results_type places;

    static std::shared_ptr<Resolution> start(const Endpoint& endpoint, std::function<void()> wake) {
        auto resolution = std::make_shared<Resolution>();
        // The thread is detached and may outlast the socket, so it has its own copies of host,
        // port and `wake`, and shares ownership of the result.
        std::thread([resolution, host = endpoint.host, port = std::to_string(endpoint.port), wake = std::move(wake)] {
            asio::io_context loop;
            tcp::resolver resolver(loop);
            beast::error_code error;
            auto places = resolver.resolve(host, port, error);
            {
                const std::lock_guard lock(resolution->mutex);
                resolution->error = error;
                resolution->places = std::move(places);
                resolution->done = true;
            }
            // Called after `done` is set and the lock released, so that the `poll` it brings about
            // finds the result.
            if (wake)
                wake();
        }).detach();
        return resolution;
    }
};

/// A WebSocket with an event loop of its own, which runs only inside `poll`. With a watcher, a socket that has news
/// once `poll` has nothing more to give wakes the game thread.
template <class Stream>
class SystemSocket : public Socket {
public:
    SystemSocket(Endpoint endpoint, const std::filesystem::path& trusted, std::shared_ptr<SocketWatcher> watcher,
                 const std::function<void()>& wake)
        : endpoint_(std::move(endpoint)), socket_(makeSocket()), watcher_(std::move(watcher)) {
        if constexpr (kTls)
            demandProof(trusted);
        socket_.read_message_max(kMaxFrameSize);
        // Beast handles control frames as part of a read, so pongs show up only because `read`
        // always keeps one pending.
        socket_.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type == websocket::frame_type::pong)
                events_.push_back({Kind::Pong});
        });
        if (watcher_)
            key_ = watcher_->join();
        resolution_ = Resolution::start(endpoint_, wake);
    }

    ~SystemSocket() override {
        // This runs before the members are destroyed, and so before `socket_` closes its
        // descriptor. Otherwise the watcher could wait on a number that the system has given to
        // something else.
        if (watcher_)
            watcher_->leave(key_);
    }

    void send(std::string frame) override {
        outbox_.push_back(std::move(frame));
        flush();
    }

    void ping() override {
        // Beast allows one ping in flight. A ping before the opening, or while another is still
        // being written, is dropped.
        if (open_ && !std::exchange(pinging_, true))
            socket_.async_ping({}, then([this] { pinging_ = false; }));
    }

    std::optional<Event> poll() override {
        takeResolution();
        // Handlers run one at a time until the first event, so a busy peer cannot keep the caller
        // here. `restart` is needed because a loop that ran out of work stays stopped. After
        // `closed_` no handler runs, which keeps `Closed` the last event.
        for (loop_.restart(); events_.empty() && !closed_ && loop_.poll_one() > 0;) {
        }
        if (events_.empty()) {
            watch();
            return std::nullopt;
        }
        Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

private:
    static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

    websocket::stream<Stream> makeSocket() {
        if constexpr (kTls)
            return websocket::stream<Stream>(loop_, tls_);
        else
            return websocket::stream<Stream>(loop_);
    }

    void demandProof(const std::filesystem::path& trusted) {
        // Should no certificate load, none is trusted and the handshake fails.
        beast::error_code ignored;
        trusted.empty() ? tls_.set_default_verify_paths(ignored) : tls_.load_verify_file(trusted, ignored);
        // The stream was already made from `tls_` and took over its settings then, so the verify
        // mode and callback are set on the stream itself.
        TlsStream& stream = socket_.next_layer();
        stream.set_verify_mode(asio::ssl::verify_peer);
        stream.set_verify_callback(asio::ssl::host_name_verification(endpoint_.host));
        SSL_set_min_proto_version(stream.native_handle(), TLS1_2_VERSION);
        // Names the host in the handshake, so that a server with several names can present the
        // certificate that the callback above expects.
        SSL_set_tlsext_host_name(stream.native_handle(), endpoint_.host.c_str());
    }

    /// A completion that goes on with `next`, or closes the socket on an error.
    auto then(auto next) {
        // Capturing a bare `this` works because handlers run only inside `poll`; those still
        // pending at destruction are discarded without being run.
        return [this, next](beast::error_code error, auto&&... results) {
            if (!error)
                next(results...);
            else
                close(error);
        };
    }

    void close(const beast::error_code& error) {
        // A lost connection can fail a read, a write and a ping alike; only the first error is
        // reported.
        if (!std::exchange(closed_, true)) {
            open_ = false;
            events_.push_back({Kind::Closed, error.message()});
        }
    }

    void takeResolution() {
        if (!resolution_)
            return;
        // This second owner keeps the mutex alive until the lock is released and `places` has been
        // used, though `resolution_` is reset in between.
        const std::shared_ptr<Resolution> found = resolution_;
        {
            const std::lock_guard lock(found->mutex);
            if (!found->done)
                return;
        }
        // Its thread touches it no more.
        resolution_.reset();
        found->error ? close(found->error) : connect(found->places);
    }

    /// What the loop waits for, once nothing is ready: to read whenever the socket is open, and to write while it
    /// connects, shakes hands or has something to send.
    void watch() {
        if (!watcher_)
            return;
        auto& lowest = beast::get_lowest_layer(socket_);
        SocketWatcher::Interest interest;
        // An open, idle socket waits only for reading. It nearly always has room to write, so
        // asking for that too would wake the game thread again and again for nothing.
        if (!closed_ && lowest.is_open())
            interest = {lowest.native_handle(), true, !open_ || writing_ || pinging_};
        watcher_->arm(key_, interest);
    }

    void connect(const tcp::resolver::results_type& places) {
        asio::async_connect(beast::get_lowest_layer(socket_), places, then([this](const auto&) {
                                beast::error_code ignored;
                                // Sends small frames at once instead of holding them back to be
                                // merged. Failure costs only speed, so it is ignored.
                                beast::get_lowest_layer(socket_).set_option(tcp::no_delay(true), ignored);
                                secure();
                            }));
    }

    void secure() {
        if constexpr (kTls)
            socket_.next_layer().async_handshake(asio::ssl::stream_base::client, then([this] { upgrade(); }));
        else
            upgrade();
    }

    void upgrade() {
        // A colon can occur only in an IPv6 address, which needs brackets to set it apart from the
        // port: "::1" with port 8080 becomes "[::1]:8080".
        const bool isV6 = endpoint_.host.find(':') != std::string::npos;
        const std::string host =
            fmt::format("{}:{}", isV6 ? '[' + endpoint_.host + ']' : endpoint_.host, endpoint_.port);
        socket_.async_handshake(host, endpoint_.path, then([this] {
                                    // Must precede `flush`, which does nothing until the socket is
                                    // open and here sends what was queued meanwhile.
                                    open_ = true;
                                    events_.push_back({Kind::Opened});
                                    read();
                                    flush();
                                }));
    }

    void read() {
        socket_.async_read(buffer_, then([this](std::size_t) {
                               events_.push_back({Kind::Text, beast::buffers_to_string(buffer_.data())});
                               // Reads append to the buffer, so without this the next event would
                               // repeat the old frame.
                               buffer_.clear();
                               read();
                           }));
    }

    void flush() {
        // The order of the tests matters: `writing_` is set only when a write really starts. Beast
        // allows one write at a time, and the completion goes on with the next frame.
        if (!open_ || outbox_.empty() || std::exchange(writing_, true))
            return;
        // The write refers to the frame in place, so it stays at the front until completion.
        // Adding to the back of a deque does not move it.
        socket_.async_write(asio::buffer(outbox_.front()), then([this](std::size_t) {
                                outbox_.pop_front();
                                writing_ = false;
                                flush();
                            }));
    }

    Endpoint endpoint_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    std::deque<Event> events_;
    bool open_ = false;
    bool closed_ = false;
    bool writing_ = false;
    bool pinging_ = false;
    // `tls_` and `loop_` are declared before `socket_`, which is built from them and must be
    // destroyed first.
    asio::ssl::context tls_{asio::ssl::context::tls_client};
    asio::io_context loop_;
    websocket::stream<Stream> socket_;
    std::shared_ptr<Resolution> resolution_;
    std::shared_ptr<SocketWatcher> watcher_;
    SocketWatcher::Key key_ = 0;
};

} // namespace

std::unique_ptr<Socket> SystemNetwork::connect(const Endpoint& endpoint) {
    if (!watcher_ && wake_)
        watcher_ = std::make_shared<SocketWatcher>(wake_);
    if (endpoint.tls)
        return std::make_unique<SystemSocket<TlsStream>>(endpoint, trusted_, watcher_, wake_);
    return std::make_unique<SystemSocket<PlainStream>>(endpoint, trusted_, watcher_, wake_);
}

} // namespace qm::zq
