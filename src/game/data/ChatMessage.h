#pragma once

#include "platform/core/Value.h"
#include "rules/ChatRules.h"

#include <optional>
#include <string>

namespace qm {

/// A chat message or a broadcast of the message server.
struct ChatMessage {
    ChatChannel tag{};
    /// On the wire, the sender's nickname and member id joined by a comma; once filed, the nickname alone.
    std::string name;
    /// Empty for a message that came without one, which is dropped.
    std::string content;

    std::optional<int> memberId;
    /// Counts the chat messages of a login from 1; 0 for a broadcast.
    int id = 0;

    static ChatMessage read(const Value& data) {
        return {data.require<ChatChannel>("tag"), data.require<std::string>("name"),
                data.maybe<std::string>("content").value_or("")};
    }
};

/// The player to open a private chat with, as a feature hands him to the chat room or the player taps his name.
struct ChatPartner {
    int memberId = 0;
    std::string name;
    /// Tapped in the chat list, whose messages carry the member id as text.
    bool fromList = false;

    /// The member id as a message to him carries it: as text when he was tapped in the list, else as a number.
    Value wireId() const { return fromList ? Value(std::to_string(memberId)) : Value(memberId); }
};

} // namespace qm
