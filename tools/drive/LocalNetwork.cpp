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
    LocalSocket(server::Server& server, Service service, Faults& faults, LocalNetwork::Log log)
        : server_(server), service_(service), faults_(faults), log_(std::move(log)) {
        server_.connect(end_, service);
        const auto failure = faults_.unreachable.find(service);
        end_.events.push_back(failure == faults_.unreachable.end() ? Event{Kind::Opened}
                                                                   : Event{Kind::Closed, "unreachable"});
        if (failure != faults_.unreachable.end())
            faults_.unreachable.erase(failure);
    }
    ~LocalSocket() override { server_.disconnect(end_); }

    void send(std::string frame) override { outbox_.push_back(std::move(frame)); }
    void ping() override { end_.events.push_back({Kind::Pong}); }

    std::optional<Event> poll() override {
        if (faults_.dropped.erase(service_))
            return Event{Kind::Closed, "dropped"};
        if (faults_.stalled.contains(service_))
            return std::nullopt;
        for (; end_.events.empty() && !outbox_.empty(); outbox_.pop_front())
            deliver(outbox_.front());
        if (end_.events.empty())
            return std::nullopt;
        Event event = std::move(end_.events.front());
        end_.events.pop_front();
        if (event.kind == Kind::Text)
            event.text = passOn(zq::WireMessage::decode(event.text).value());
        return event;
    }

private:
    struct ServerEnd : server::Peer {
        std::deque<Event> events;

        void send(std::string frame) override { events.push_back({Kind::Text, std::move(frame)}); }
        void close() override { events.push_back({Kind::Closed, "closed by the server"}); }
    };

    void deliver(const std::string& frame) {
        const zq::WireMessage request = zq::WireMessage::decode(frame).value();
        // What goes to the account server may hold a password's digest.
        log_(fmt::format("-> {} {}", request.action, service_ == Service::Account ? "" : request.data));
        const auto refusal = faults_.refusals.find(request.action);
        if (refusal == faults_.refusals.end())
            return server_.receive(end_, frame);
        const Value fields{{"description", Faults::kRefusalText}, {"code", refusal->second}};
        faults_.refusals.erase(refusal);
        end_.send(zq::WireMessage{request.model, request.action + "_back", fields.dump()}.encode());
    }

    std::string passOn(zq::WireMessage message) {
        if (auto change = faults_.changes.extract(message.action))
            message.data = Value::parse(message.data).merge(change.mapped()).dump();
        log_(fmt::format("<- {} {}", message.action, utf8::prefix(message.data, kLoggedLength)));
        return message.encode();
    }

    server::Server& server_;
    Service service_;
    Faults& faults_;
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
    return std::make_unique<LocalSocket>(server_, server::Server::serviceAt(endpoint.path).value(), faults_, log_);
}

std::unique_ptr<zq::Transfer> LocalNetwork::fetch(const std::string& url) {
    const auto path = url.find('/', std::string_view("https://").size());
    const bool cut = faults_.cutDownloads > 0;
    faults_.cutDownloads -= cut;
    return std::make_unique<LocalTransfer>(path == url.npos ? nullptr : server_.file(url.substr(path)), cut);
}

} // namespace qm::drive
