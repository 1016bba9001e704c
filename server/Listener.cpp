#include "server/Listener.h"

#include "platform/core/Diagnostics.h"
#include "server/Server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <deque>
#include <list>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>

namespace qm::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kHttpLimit = 30s;
/// How long a reader may take to take a whole file.
constexpr auto kReadingTime = 10s;
constexpr auto kAcceptPause = 100ms;
/// How often the server's clock is looked at.
constexpr auto kClockPeriod = 1s;
/// How long a connection may stay without a login, and how long one frame may take to arrive.
constexpr auto kLoginPatience = 60s;
constexpr auto kFrameTime = 10s;
/// What a connection may send before its login: a login needs a few hundred bytes.
constexpr std::size_t kStrangersFrame = 4096;
/// What a player may send: the game's largest requests take a few kilobytes.
constexpr std::size_t kPlayersFrame = 64 * 1024;
/// What one read takes at most.
constexpr std::size_t kChunk = 64 * 1024;
/// A peer that leaves this much unread is not heard until it reads; one that leaves twice a frame has stopped
/// listening.
constexpr std::size_t kDeafness = 1 << 20;
constexpr std::size_t kMaxBacklog = 2 * zq::kMaxFrameSize;
/// What all connections together may hold in frames that are coming or going, and downloads half of it.
constexpr std::size_t kAllBuffers = 256 << 20;
/// What the system may hold of a file on its way to its reader.
constexpr int kSendBuffer = 16 * 1024;
/// What the head of an HTTP request may take.
constexpr std::size_t kHttpHead = 8 * 1024;
/// A frame's buffer larger than this goes back to the system once the frame is done.
constexpr std::size_t kLargeBuffer = 256 * 1024;
/// Descriptors that strangers may never take: a quarter of all, and some for the server's own files.
constexpr rlim_t kOwnFiles = 32;

using HttpRequest = http::request<http::empty_body>;

/// The descriptor limit, raised to what the system allows.
rlim_t raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised{limit.rlim_max, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? rlim_t{1} << 20 : limit.rlim_cur;
}

/// The bytes in the frames of all connections.
class Buffers {
public:
    /// Whether `more` bytes fit, with no more than `most` held in all.
    bool take(std::size_t more, std::size_t most = kAllBuffers) {
        if (held_ + more > most)
            return false;
        held_ += more;
        return true;
    }
    void give(std::size_t bytes) { held_ -= std::min(bytes, held_); }

private:
    std::size_t held_ = 0;
};

/// Sockets whose far end has not logged in. Past a number that leaves a reserve of descriptors for players, the
/// oldest is turned out for each newcomer, so that idle strangers can never lock players out.
class Strangers {
public:
    class Member {
    public:
        virtual ~Member() = default;
        virtual void turnOut() = 0;

    private:
        friend class Strangers;
        std::optional<std::list<Member*>::iterator> place_;
    };

    explicit Strangers(std::size_t most) : most_(most) {}

    void admit(Member& member) {
        if (member.place_)
            return;
        if (members_.size() >= most_) {
            Member& oldest = *members_.front();
            leave(oldest);
            oldest.turnOut();
        }
        member.place_ = members_.insert(members_.end(), &member);
    }
    void leave(Member& member) {
        if (const auto place = std::exchange(member.place_, std::nullopt))
            members_.erase(*place);
    }

private:
    std::size_t most_;
    std::list<Member*> members_;
};

struct Shared {
    Server& server;
    Buffers& buffers;
    Strangers& strangers;
};

/// One WebSocket. Its pending operations keep it alive.
class Connection : public Peer, public Strangers::Member, public std::enable_shared_from_this<Connection> {
public:
    Connection(Shared shared, tcp::socket socket)
        : shared_(shared), socket_(std::move(socket)), deadline_(socket_.get_executor()) {
        socket_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket_.read_message_max(kStrangersFrame);
    }

    ~Connection() override {
        shared_.strangers.leave(*this);
        shared_.buffers.give(counted_ + backlog_);
    }

    void accept(const HttpRequest& upgrade, Service service) {
        shared_.strangers.admit(*this);
        waitAtMost(kLoginPatience);
        socket_.async_accept(upgrade, [self = shared_from_this(), service](beast::error_code error) {
            if (error)
                return self->drop();
            self->shared_.server.connect(*self, service);
            self->connected_ = true;
            self->read();
        });
    }

    void send(std::string frame) override {
        if (leaving_)
            return;
        if (backlog_ + frame.size() > kMaxBacklog || !shared_.buffers.take(frame.size()))
            return drop();
        backlog_ += frame.size();
        outbox_.push_back(std::move(frame));
        if (outbox_.size() == 1)
            write();
    }

    /// What was sent goes out first, unless the peer has stopped listening; until then it counts among the
    /// connections without a login, and has a frame's time.
    void close() override {
        if (leaving_)
            return;
        if (outbox_.empty() || backlog_ > kDeafness)
            return drop();
        leaving_ = true;
        forget();
        shared_.strangers.admit(*this);
        waitAtMost(kFrameTime);
    }

    void turnOut() override { drop(); }

private:
    /// Ends the connection at once.
    void drop() {
        beast::error_code ignored;
        deadline_.cancel();
        socket_.next_layer().close(ignored);
        if (!std::exchange(leaving_, true))
            forget();
    }

    /// Tells the server that the connection has ended: later, since the server may be the caller.
    void forget() {
        asio::post(socket_.get_executor(), [self = shared_from_this()] {
            if (std::exchange(self->connected_, false))
                self->shared_.server.disconnect(*self);
        });
    }

    void read() {
        if (backlog_ > kDeafness) {
            paused_ = true;
            return waitAtMost(kLoginPatience);
        }
        socket_.async_read_some(
            buffer_, kChunk, [self = shared_from_this()](beast::error_code error, std::size_t) { self->take(error); });
    }

    void take(beast::error_code error) {
        if (leaving_)
            return release();
        if (error || !connected_ || !socket_.next_layer().is_open() || !shared_.buffers.take(buffer_.size() - counted_))
            return drop();
        if (counted_ == 0)
            waitAtMost(kFrameTime);
        counted_ = buffer_.size();
        if (!socket_.is_message_done())
            return read();
        if (!socket_.got_text())
            return take(websocket::error::bad_opcode);

        shared_.server.receive(*this, beast::buffers_to_string(buffer_.data()));
        release();
        listen();
    }

    /// Gives back the frame's buffer, once no read is under way.
    void release() {
        shared_.buffers.give(std::exchange(counted_, 0));
        buffer_.clear();
        if (buffer_.capacity() > kLargeBuffer) {
            buffer_ = beast::flat_buffer();
            malloc_trim(0);
        }
    }

    /// Reads the next frame, with the limits that fit a peer with or without a login.
    void listen() {
        if (leaving_)
            return;
        if (shared_.server.hasLoggedIn(*this)) {
            shared_.strangers.leave(*this);
            socket_.read_message_max(kPlayersFrame);
            deadline_.cancel();
        } else {
            waitAtMost(kLoginPatience);
        }
        read();
    }

    void write() {
        socket_.async_write(asio::buffer(outbox_.front()),
                            [self = shared_from_this()](beast::error_code error, std::size_t written) {
                                if (error)
                                    return self->drop();
                                self->backlog_ -= written;
                                self->shared_.buffers.give(written);
                                self->outbox_.pop_front();
                                if (!self->outbox_.empty())
                                    self->write();
                                else if (self->leaving_)
                                    return self->drop();
                                if (self->backlog_ <= kDeafness && std::exchange(self->paused_, false))
                                    self->listen();
                            });
    }

    /// Ends the connection unless it is asked again, or told that it may wait, within the time.
    void waitAtMost(std::chrono::seconds time) {
        deadline_.expires_after(time);
        deadline_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error)
                self->drop();
        });
    }

    Shared shared_;
    websocket::stream<tcp::socket> socket_;
    asio::steady_timer deadline_;
    beast::flat_buffer buffer_;
    /// What of `buffer_` is counted in `Buffers`.
    std::size_t counted_ = 0;
    std::deque<std::string> outbox_;
    std::size_t backlog_ = 0;
    bool paused_ = false;
    bool connected_ = false;
    /// The connection is ending, and hears nothing more.
    bool leaving_ = false;
};

/// One HTTP request: for a file, or for an upgrade to a WebSocket.
class Visit : public Strangers::Member, public std::enable_shared_from_this<Visit> {
public:
    Visit(Shared shared, tcp::socket socket)
        : shared_(shared), stream_(std::move(socket)), deadline_(stream_.get_executor()) {}
    ~Visit() override {
        shared_.strangers.leave(*this);
        shared_.buffers.give(counted_);
    }

    void start() {
        shared_.strangers.admit(*this);
        stream_.expires_after(kHttpLimit);
        http::async_read(stream_, buffer_, request_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error)
                self->route();
        });
    }

    void turnOut() override { cutOff(); }

private:
    /// Ends the visit at once, and drops what the system holds for it.
    void cutOff() {
        beast::error_code ignored;
        stream_.socket().set_option(tcp::socket::linger(true, 0), ignored);
        stream_.close();
    }

    void route() {
        const std::string path(request_.target());
        // Only browsers name an origin, and a web page has no business with the player's local server.
        if (request_.count(http::field::origin) > 0)
            return respond(http::status::forbidden);
        if (const auto service = Server::serviceAt(path); service && websocket::is_upgrade(request_)) {
            shared_.strangers.leave(*this);
            stream_.expires_never();
            return std::make_shared<Connection>(shared_, stream_.release_socket())->accept(request_, *service);
        }
        if (const std::string* file = shared_.server.file(path); file && request_.method() == http::verb::get)
            return respond(http::status::ok, *file);
        respond(http::status::not_found);
    }

    /// The body is the server's own file, which no reader copies: a visit holds the two heads, and what the system
    /// holds of the file for the reader. A reader who has not taken it all within the time is cut off.
    void respond(http::status status, std::string_view body = {}) {
        response_ = {status, request_.version(), Body::value_type(body.data(), body.size())};
        response_.set(http::field::content_type, "application/octet-stream");
        response_.keep_alive(false);
        response_.prepare_payload();
        std::size_t held = buffer_.capacity() + kSendBuffer;
        for (const auto& field : response_)
            held += field.name_string().size() + field.value().size();
        if (!shared_.buffers.take(held, kAllBuffers / 2))
            return cutOff();
        counted_ = held;
        beast::error_code ignored;
        stream_.socket().set_option(tcp::socket::send_buffer_size(kSendBuffer), ignored);
        stream_.expires_never();
        deadline_.expires_after(kReadingTime);
        deadline_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error)
                self->cutOff();
        });
        http::async_write(stream_, response_,
                          [self = shared_from_this()](beast::error_code, std::size_t) { self->deadline_.cancel(); });
    }

    using Body = http::span_body<const char>;

    Shared shared_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_{kHttpHead};
    HttpRequest request_;
    http::response<Body> response_;
    asio::steady_timer deadline_;
    /// What of the visit is counted in `Buffers`.
    std::size_t counted_ = 0;
};

} // namespace

struct Listener::Sockets {
    // Declared before the loop, which frees the connections that count in them.
    Buffers buffers;
    Strangers strangers;
    asio::io_context loop;
    tcp::acceptor acceptor;
    asio::signal_set signals{loop, SIGINT, SIGTERM};
    asio::steady_timer pause{loop};
    asio::steady_timer clock{loop};
    asio::thread_pool workers;

    Sockets(int port, rlim_t descriptors)
        : strangers(std::max<rlim_t>(16, descriptors - descriptors / 4 - kOwnFiles)),
          acceptor(loop, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}),
          // Each hash takes a core and 32 MiB; the serving thread keeps a core of its own.
          workers(std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U)) {}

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

    void accept(Server& server) {
        acceptor.async_accept([this, &server](beast::error_code error, tcp::socket socket) {
            if (error) {
                // Out of descriptors, as a rule: trying again at once would only spin.
                pause.expires_after(kAcceptPause);
                return pause.async_wait([this, &server](beast::error_code) { accept(server); });
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Visit>(Shared{server, buffers, strangers}, std::move(socket))->start();
            accept(server);
        });
    }
};

Listener::Listener(int port) {
    // Large blocks, such as a long frame's, go back to the system when they are freed.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    sockets_ = std::make_unique<Sockets>(port, raiseDescriptorLimit());
}

Listener::~Listener() {
    sockets_->workers.join();
}

int Listener::port() const {
    return sockets_->acceptor.local_endpoint().port();
}

std::function<void(std::function<void()>, std::function<void()>)> Listener::offload() {
    return [sockets = sockets_.get()](std::function<void()> work, std::function<void()> then) {
        asio::post(sockets->workers, [sockets, work = std::move(work), then = std::move(then)]() mutable {
            work();
            asio::post(sockets->loop, std::move(then));
        });
    };
}

void Listener::run(Server& server) {
    sockets_->signals.async_wait([this](beast::error_code, int) { sockets_->loop.stop(); });
    sockets_->accept(server);
    sockets_->keepTime(server);
    sockets_->loop.run();
}

} // namespace qm::server
