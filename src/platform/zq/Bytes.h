#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm::zq {

/// Two lower-case digits for each byte.
std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view digits);

/// Bytes that nobody can guess, for keys, salts and session ids. Throws when the system has none to give.
std::string randomBytes(std::size_t count);

/// Compares in a time that tells nothing of where two texts differ.
bool sameBytes(std::string_view one, std::string_view other);

/// A key for a channel's tickets, as written into the file that its host reads.
inline constexpr std::size_t kTicketKeyBytes = 32;

/// What a channel hands its host for an account it has logged in: the account and its signature by the channel's key.
std::string signTicket(std::string_view key, std::string_view account);
/// The account of a ticket that the key signed, or nothing.
std::optional<std::string> readTicket(std::string_view key, std::string_view ticket);

} // namespace qm::zq
