#pragma once

#include "rules/PlayerRules.h"
#include "util/Text.h"

#include <string_view>

namespace qm {

// What players write for others to read, besides chat (ChatRules.h) and the length of names (`hasNicknameLength`): the
// limits that the client checks before it sends and the server holds. A signature's length is `kLongestSignature`.

/// The room that a company's announcement may take, by `textWeight`.
inline constexpr double kMostAnnouncementWeight = 30;

/// A signature is never empty.
inline bool isSignature(std::string_view text) {
    const int length = utf8len(text);
    return length >= 1 && length <= kLongestSignature;
}

inline bool isAnnouncement(std::string_view text) {
    return textWeight(text) <= kMostAnnouncementWeight;
}

/// A name that the profile's rename takes holds no space, besides having the length of every name.
inline bool hasNoSpace(std::string_view name) {
    return name.find(' ') == std::string_view::npos;
}

} // namespace qm
