#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// The tags of the chat's messages and channels. No channel has the value 2.
enum class ChatChannel { Private = 1, Company = 3, World = 4, System = 5, Loudspeaker = 6 };

/// The chat's limits, which the client checks before it sends and the server holds.
inline constexpr int kWorldMessagesPerDay = 50;
/// Seconds between two messages of one player in the world channel.
inline constexpr int kWorldMessageInterval = 10;
/// Characters of a message, beyond the "@name:" of a private one.
inline constexpr int kLongestChatText = 50;

/// How often the player may still speak in the world channel today, as the device keeps it.
struct WorldMessageAllowance {
    int num = kWorldMessagesPerDay;
    /// The local date of the day that `num` counts.
    std::string resetTime;
    /// No world message goes out before this time, in seconds since 1970.
    std::int64_t sayTime = 0;

    void fields(auto& field) { field("num", num)("resetTime", resetTime)("sayTime", sayTime); }

    /// On another day the whole allowance is there again.
    void renew(const std::string& today, std::int64_t now) {
        if (resetTime != today)
            *this = {kWorldMessagesPerDay, today, now};
    }
    /// The seconds still to wait; 0 when a message may go.
    std::int64_t wait(std::int64_t now) const { return std::max<std::int64_t>(sayTime - now, 0); }
    /// A message went out.
    void spend(std::int64_t now) {
        --num;
        sayTime = now + kWorldMessageInterval;
    }
};

/// A private message's content, "@" + the addressee's nickname + ":" + the text.
struct PrivateContent {
    std::string target;
    std::string text;
};

inline std::string privateContent(std::string_view target, std::string_view text) {
    return "@" + std::string(target) + ":" + std::string(text);
}

/// The addressee and the text of a private message. A nickname holds no colon, so the first one ends it. Content of
/// another form has no addressee.
inline std::optional<PrivateContent> splitPrivateContent(std::string_view content) {
    if (!content.starts_with('@'))
        return std::nullopt;
    const auto colon = content.find(':');
    if (colon == std::string_view::npos ||
        content.substr(1, colon - 1).find_first_of(" \t\r\n") != std::string_view::npos)
        return std::nullopt;
    return PrivateContent{std::string(content.substr(1, colon - 1)), std::string(content.substr(colon + 1))};
}

} // namespace qm
