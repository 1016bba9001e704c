#pragma once

#include <optional>
#include <string>

namespace qm {

enum class ChatChannel { Private = 1, Company = 3, World = 4, System = 5, Loudspeaker = 6 };

/// A chat message or a broadcast of the message server.
struct ChatMessage {
    ChatChannel tag{};
    /// On the wire, the sender's nickname and member id joined by a comma; once filed, the nickname alone.
    std::string name;
    std::string content;

    std::optional<int> memberId;
    /// Counts the chat messages of a login from 1; 0 for a broadcast.
    int id = 0;

    void fields(auto& field) { field("tag", tag)("name", name)("content", content); }
};

/// The player to open a private chat with, as a feature hands him to the chat room.
struct ChatPartner {
    int memberId = 0;
    std::string name;
};

} // namespace qm
