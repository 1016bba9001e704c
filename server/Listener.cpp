#include "server/Listener.h"

#include "platform/core/Diagnostics.h"
#include "server/Server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <csignal>
#include <deque>

namespace qm::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kHttpLimit = 30s;
constexpr auto kAcceptPause = 100ms;
/// How often the server's clock is looked at.
constexpr auto kClockPeriod = 1s;
/// A peer that leaves this much unread has stopped listening.
constexpr std::size_t kMaxBacklog = 2 * zq::kMaxFrameSize;

using HttpRequest = http::request<http::empty_body>;

/// One WebSocket. Its pending operations keep it alive.
class Connection : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& server, tcp::socket socket) : server_(server), socket_(std::move(socket)) {
        socket_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket_.read_message_max(zq::kMaxFrameSize);
    }

    void accept(const HttpRequest& upgrade, Service service) {
        socket_.async_accept(upgrade, [self = shared_from_this(), service](beast::error_code error) {
            if (error)
                return;
            self->server_.connect(*self, service);
            self->read();
        });
    }

    void send(std::string frame) override {
        backlog_ += frame.size();
        if (backlog_ > kMaxBacklog)
            return close();
        outbox_.push_back(std::move(frame));
        if (outbox_.size() == 1)
            write();
    }

    void close() override {
        beast::error_code ignored;
        socket_.next_layer().close(ignored);
    }

private:
    void read() {
        socket_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error || !self->socket_.got_text() || !self->socket_.next_layer().is_open()) {
                self->close();
                return self->server_.disconnect(*self);
            }
            self->server_.receive(*self, beast::buffers_to_string(self->buffer_.data()));
            self->buffer_.clear();
            self->read();
        });
    }

    void write() {
        socket_.async_write(asio::buffer(outbox_.front()),
                            [self = shared_from_this()](beast::error_code error, std::size_t written) {
                                if (error)
                                    return self->close();
                                self->backlog_ -= written;
                                self->outbox_.pop_front();
                                if (!self->outbox_.empty())
                                    self->write();
                            });
    }

    Server& server_;
    websocket::stream<tcp::socket> socket_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    std::size_t backlog_ = 0;
};

/// One HTTP request: for a file, or for an upgrade to a WebSocket.
class Visit : public std::enable_shared_from_this<Visit> {
public:
    Visit(Server& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {}

    void start() {
        stream_.expires_after(kHttpLimit);
        http::async_read(stream_, buffer_, request_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error)
                self->route();
        });
    }

private:
    void route() {
        const std::string path(request_.target());
        // Only browsers name an origin, and a web page has no business with the player's local server.
        if (request_.count(http::field::origin) > 0)
            return respond(http::status::forbidden);
        if (const auto service = Server::serviceAt(path); service && websocket::is_upgrade(request_))
            return std::make_shared<Connection>(server_, stream_.release_socket())->accept(request_, *service);
        if (const std::string* file = server_.file(path); file && request_.method() == http::verb::get)
            return respond(http::status::ok, *file);
        respond(http::status::not_found);
    }

    void respond(http::status status, std::string body = {}) {
        response_ = {status, request_.version(), std::move(body)};
        response_.set(http::field::content_type, "application/octet-stream");
        response_.keep_alive(false);
        response_.prepare_payload();
        http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code, std::size_t) {});
    }

    Server& server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    HttpRequest request_;
    http::response<http::string_body> response_;
};

} // namespace

struct Listener::Sockets {
    asio::io_context loop;
    tcp::acceptor acceptor;
    asio::signal_set signals{loop, SIGINT, SIGTERM};
    asio::steady_timer pause{loop};
    asio::steady_timer clock{loop};

    void keepTime(Server& server) {
        clock.expires_after(kClockPeriod);
        clock.async_wait([this, &server](beast::error_code error) {
            if (error)
                return;
            try {
                server.tick();
            } catch (const std::exception& failure) {
                reportError(std::string("the server's clock failed: ") + failure.what());
            }
            keepTime(server);
        });
    }

    explicit Sockets(int port) : acceptor(loop, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}) {}

    void accept(Server& server) {
        acceptor.async_accept([this, &server](beast::error_code error, tcp::socket socket) {
            if (error) {
                // Out of descriptors, as a rule: trying again at once would only spin.
                pause.expires_after(kAcceptPause);
                return pause.async_wait([this, &server](beast::error_code) { accept(server); });
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Visit>(server, std::move(socket))->start();
            accept(server);
        });
    }
};

Listener::Listener(int port) : sockets_(std::make_unique<Sockets>(port)) {}

Listener::~Listener() = default;

int Listener::port() const {
    return sockets_->acceptor.local_endpoint().port();
}

void Listener::run(Server& server) {
    sockets_->signals.async_wait([this](beast::error_code, int) { sockets_->loop.stop(); });
    sockets_->accept(server);
    sockets_->keepTime(server);
    sockets_->loop.run();
}

} // namespace qm::server
