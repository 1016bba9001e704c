/*
 * Stands in for the network with sockets and downloads that advance only when they are polled.
 * Sending merely queues a frame; a later poll hands it to the server, whose answers queue up as
 * events and leave one per poll. Faults and the wiretap are shared by reference, so a change to
 * them also affects connections that are already open. Most faults are used up as they strike,
 * while a stall lasts until it is lifted.
 */
#include "tools/drive/LocalNetwork.h"

#include "platform/core/Utf8.h"

#include <fmt/format.h>

#include <deque>

namespace qm::drive {
namespace {

using Kind = zq::Socket::Event::Kind;
using server::Service;

constexpr int kDownloadSteps = 8;
constexpr std::size_t kLoggedLength = 300;

class LocalSocket : public zq::Socket {
public:
    LocalSocket(server::Server& server, Service service, Faults& faults, Wiretap& wiretap, LocalNetwork::Log log)
        : server_(server), service_(service), faults_(faults), wiretap_(wiretap), log_(std::move(log)) {
        // The server's end is connected even when the client is told that the server is
        // unreachable, so the destructor can disconnect it in either case.
        server_.connect(end_, service);
        const auto failure = faults_.unreachable.find(service);
        end_.events.push_back(failure == faults_.unreachable.end() ? Event{Kind::Opened}
                                                                   : Event{Kind::Closed, "unreachable"});
        // Erasing by iterator removes a single entry: a service listed twice fails two attempts.
        if (failure != faults_.unreachable.end())
            faults_.unreachable.erase(failure);
    }
    ~LocalSocket() override { server_.disconnect(end_); }

    void send(std::string frame) override { outbox_.push_back(std::move(frame)); }
    void ping() override { end_.events.push_back({Kind::Pong}); }

    std::optional<Event> poll() override {
        // Stands before the stall, so that a stalled connection can still break.
        if (faults_.dropped.erase(service_))
            return Event{Kind::Closed, "dropped"};
        if (faults_.stalled.contains(service_))
            return std::nullopt;
        // Requests that draw no answer are followed at once by the next, until one leaves an
        // event; the rest wait for a later poll. The frame is popped only after delivery, which
        // still refers to it.
        for (; end_.events.empty() && !outbox_.empty(); outbox_.pop_front())
            deliver(outbox_.front());
        if (end_.events.empty())
            return std::nullopt;
        // Counts only polls that have an event to hold back: with a delay of 3, three such polls
        // return nothing and the fourth delivers.
        if (service_ == Service::Game && faults_.delayFrames > 0) {
            --faults_.delayFrames;
            return std::nullopt;
        }
        Event event = std::move(end_.events.front());
        end_.events.pop_front();
        // Changes are applied when the client takes a message, so one that is set while the
        // message waits in the queue still counts.
        if (event.kind == Kind::Text)
            event.text = passOn(zq::WireMessage::decode(event.text).value());
        return event;
    }

private:
    struct ServerEnd : server::Peer {
        std::deque<Event> events;

        void send(std::string frame) override { events.push_back({Kind::Text, std::move(frame)}); }
        // Queued behind what the server said before, so the client hears that first.
        void close() override { events.push_back({Kind::Closed, "closed by the server"}); }
    };

    void deliver(const std::string& frame) {
        zq::WireMessage request = zq::WireMessage::decode(frame).value();
        // What goes to the account server may hold a password's digest.
        log_(fmt::format("-> {} {}", request.action, service_ == Service::Account ? "" : request.data));
        // A refusal for the action's own name goes before the one for any action, and applies to
        // all three servers.
        auto refusal = faults_.refusals.find(request.action);
        // The tutorial does not wait for its upload, so after a refusal of that the two sides differ by design.
        if (refusal == faults_.refusals.end() && service_ == Service::Game &&
            request.action != NetModule::home::newer.name)
            refusal = faults_.refusals.find(Faults::kAnyAction);
        if (refusal == faults_.refusals.end()) {
            // Noted before the wiretap can alter the request, which is encoded anew for the same
            // reason.
            wiretap_.sent.insert(request.action);
            wiretap_.request(request);
            return server_.receive(end_, request.encode());
        }
        // The code is read before the entry is erased. The refusal then queues like the server's
        // own words, so delays, changes and the wiretap act on it too.
        const Value fields{{"description", Faults::kRefusalText}, {"code", refusal->second}};
        faults_.refusals.erase(refusal);
        end_.send(zq::WireMessage{request.model, request.action + "_back", fields.dump()}.encode());
    }

    std::string passOn(zq::WireMessage message) {
        // Extracting the entry makes the change apply once. It is merged before the wiretap looks,
        // and the log shows what finally reaches the client.
        if (auto change = faults_.changes.extract(message.action))
            message.data = Value::parse(message.data).merge(change.mapped()).dump();
        wiretap_.reply(message);
        log_(fmt::format("<- {} {}", message.action, utf8::prefix(message.data, kLoggedLength)));
        return message.encode();
    }

    server::Server& server_;
    Service service_;
    Faults& faults_;
    Wiretap& wiretap_;
    LocalNetwork::Log log_;
    ServerEnd end_;
    std::deque<std::string> outbox_;
};

class LocalTransfer : public zq::Transfer {
public:
    LocalTransfer(const std::string* file, bool cut) : file_(file), cut_(cut) {}

    Step poll() override {
        if (!file_ || (cut_ && steps_ == kDownloadSteps / 2))
            return {Step::State::Failed};
        // Both ends are rounded from the whole size, so the pieces join without gaps: 10 bytes
        // come as 1, 1, 1, 2, 1, 1, 1, 2. A cut download fails on the fifth poll, after 5 of them.
        const std::size_t from = file_->size() * steps_ / kDownloadSteps;
        const std::size_t to = file_->size() * ++steps_ / kDownloadSteps;
        return {steps_ == kDownloadSteps ? Step::State::Done : Step::State::Running, file_->substr(from, to - from),
                std::ssize(*file_)};
    }

private:
    const std::string* file_;
    bool cut_;
    int steps_ = 0;
};

} // namespace

std::unique_ptr<zq::Socket> LocalNetwork::connect(const zq::Endpoint& endpoint) {
    return std::make_unique<LocalSocket>(server_, server::Server::serviceAt(endpoint.path).value(), faults_, wiretap_,
                                         log_);
}

std::unique_ptr<zq::Transfer> LocalNetwork::fetch(const std::string& url) {
    const auto path = url.find('/', std::string_view("https://").size());
    const bool cut = faults_.cutDownloads > 0;
    faults_.cutDownloads -= cut;
    return std::make_unique<LocalTransfer>(path == url.npos ? nullptr : server_.file(url.substr(path)), cut);
}

} // namespace qm::drive
