/*
 * Stands in for the network with queues that a test fills and reads. Each connection adds a FarEnd
 * to `ends`, and its socket writes what the code under test sends into that entry and takes events
 * out of it. Downloads play back a prepared list of steps. Nothing happens by itself: events and
 * steps move only when the code under test polls.
 */
#pragma once

#include "platform/zq/Network.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qm::zq {

/// A network whose far ends are the test itself.
class ScriptedNetwork : public Network {
public:
    struct FarEnd {
        Endpoint endpoint;
        std::vector<std::string> heard;
        int pings = 0;
        bool answersPings = true;
        // Events wait here in order, and each poll of the socket takes one from the front.
        std::deque<Socket::Event> toSay;
    };

    /// One for each attempt to connect.
    std::deque<FarEnd> ends;
    /// What each address gives, step by step. After its last step it stalls.
    std::map<std::string, std::deque<Transfer::Step>> downloads;

    // The socket keeps a reference to the new entry. A deque leaves references to its elements
    // valid when it grows at the end, so earlier sockets survive later connections. The entry must
    // outlive its socket.
    std::unique_ptr<Socket> connect(const Endpoint& endpoint) override {
        return std::make_unique<ScriptedSocket>(ends.emplace_back(FarEnd{endpoint}));
    }
    // The steps are copied, so a second fetch of the same address starts again from the first
    // step. An address that the test has not prepared throws std::out_of_range.
    std::unique_ptr<Transfer> fetch(const std::string& url) override {
        return std::make_unique<ScriptedTransfer>(downloads.at(url));
    }

private:
    struct ScriptedSocket : Socket {
        FarEnd& end;

        explicit ScriptedSocket(FarEnd& end) : end(end) {}
        void send(std::string frame) override { end.heard.push_back(std::move(frame)); }
        // The pong joins the back of the queue, behind events that the test has already put there.
        void ping() override {
            ++end.pings;
            if (end.answersPings)
                end.toSay.push_back({Event::Kind::Pong});
        }
        std::optional<Event> poll() override { return takeFirst(end.toSay); }
    };

    struct ScriptedTransfer : Transfer {
        std::deque<Step> steps;

        explicit ScriptedTransfer(std::deque<Step> steps) : steps(std::move(steps)) {}
        // With no steps left, each poll gives a default Step.
        Step poll() override { return takeFirst(steps).value_or(Step{}); }
    };

    template <class T>
    static std::optional<T> takeFirst(std::deque<T>& queue) {
        if (queue.empty())
            return std::nullopt;
        // The value is moved out first, because pop_front destroys the element.
        T first = std::move(queue.front());
        queue.pop_front();
        return first;
    }
};

} // namespace qm::zq
