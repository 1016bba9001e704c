#pragma once

#include "platform/core/Value.h"
#include "platform/zq/SystemNetwork.h"
#include "platform/zq/WireMessage.h"
#include "tests/support/RunningServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// Sockets that send one frame each at once, and what each was answered.
struct Crowd {
    Crowd(const RunningServer& server, std::string_view path, const std::vector<std::string>& frames) {
        for (const std::string& frame : frames) {
            sockets.push_back(network.connect({false, "127.0.0.1", server.port, std::string(path)}));
            sockets.back()->send(frame);
        }
        answers.resize(sockets.size());
        opened.resize(sockets.size());
    }

    /// Takes the answers that have come, and gives how many have not.
    int unanswered() {
        take();
        return static_cast<int>(
            std::ranges::count_if(answers, [](const std::optional<Value>& answer) { return !answer; }));
    }
    /// The sockets that have not opened yet: their frames have not gone out.
    int unopened() {
        take();
        return static_cast<int>(std::ranges::count(opened, false));
    }
    /// How many answers say this.
    int saying(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(answers, [&](const std::optional<Value>& answer) {
            return answer && (*answer)["description"].toString().find(text) != std::string::npos;
        }));
    }

    zq::SystemNetwork network;
    std::vector<std::unique_ptr<zq::Socket>> sockets;
    std::vector<std::optional<Value>> answers;
    std::vector<bool> opened;

private:
    void take() {
        for (std::size_t one = 0; one < sockets.size(); ++one) {
            while (!answers[one]) {
                const auto event = sockets[one]->poll();
                if (!event)
                    break;
                opened[one] = true;
                if (event->kind == zq::Socket::Event::Kind::Text)
                    answers[one] = Value::parse(zq::WireMessage::decode(event->text).value().data);
                else if (event->kind == zq::Socket::Event::Kind::Closed)
                    answers[one] = Value::object();
            }
        }
    }
};

/// A player logged in to the game and to the chat by a channel's ticket, as the client does it. A new player first
/// takes the nickname. Throws when a login is refused.
struct Talker {
    Talker(const RunningServer& server, std::string_view account, std::string_view nickname = {})
        : game(server, "/gameServer/interface"), chat(server, "/messageServer/interface") {
        const Value login = game.logInAs(account);
        Value record = login["account"];
        if (record["isNew"] == 1) {
            game.ask("home.createrole", {{"nickname", nickname}, {"gender", 1}}).value();
            record.set("nickname", nickname);
        }
        memberId = record["memberId"].toInt();
        const Value fields{{"memberId", memberId},
                           {"gameZone", "harbour"},
                           {"playerName", record["nickname"]},
                           {"companyId", record["companyId"]}};
        chat.sendFrame(
            zq::WireMessage{"msglogin", "msglogin.login", fields.dump(), "", login["sessionId"].toString()}.encode());
        if (chat.reply().value().has("description"))
            throw std::runtime_error(fmt::format("{} cannot log in to the chat", account));
    }

    Line game;
    Line chat;
    int memberId = 0;
};

} // namespace qm
