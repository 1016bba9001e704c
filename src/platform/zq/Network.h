#pragma once

#include "platform/core/Run.h"
#include "platform/zq/Endpoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qm::zq {

/// One WebSocket, from the attempt to open it. Nothing blocks, and dropping it closes it.
class Socket {
public:
    struct Event {
        /// `Closed` is the last event, also of a socket that never opened.
        enum class Kind { Opened, Text, Pong, Closed } kind;
        /// The frame, or the reason of the closing.
        std::string text;
    };

    virtual ~Socket() = default;

    /// What is sent before the socket opens waits for that.
    virtual void send(std::string frame) = 0;
    virtual void ping() = 0;
    /// The next thing that happened, if any.
    virtual std::optional<Event> poll() = 0;
};

/// One HTTP download. Nothing blocks, and dropping it ends it.
class Transfer {
public:
    struct Step {
        enum class State { Running, Done, Failed } state = State::Running;
        /// What arrived since the last step.
        std::string bytes;
        /// The length that the server announced; 0 when it is not known.
        std::int64_t total = 0;
    };

    virtual ~Transfer() = default;

    virtual Step poll() = 0;
};

/// The run's way to other machines. The host emplaces the system's; journeys and tests one that stays in the process.
/// Everything is polled from the game thread, so what a run sees depends only on what the network does.
class Network : public Singleton<Network> {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<Socket> connect(const Endpoint& endpoint) = 0;
    virtual std::unique_ptr<Transfer> fetch(const std::string& url) = 0;
};

} // namespace qm::zq
