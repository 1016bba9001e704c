#pragma once

#include "server/core/World.h"
#include "server/ledger/Player.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Who plays in which zone, and under which name.
namespace qm::server {

/// Whether a channel code uses the game's own accounts.
bool isOwnChannel(std::string_view platform);
/// An account's name with its kind, so that a channel account can never be a registered one.
std::string identityOf(std::string_view platform, std::string_view token);

/// The account's player in a zone; on the first visit, a new one without a role.
Player enterZone(World& world, const std::string& zone, const std::string& identity);
/// Makes, in every zone, those of the content's `players` and `townsfolk` that are not there yet.
void seedAccounts(World& world);
/// The server's own players in a zone, the town (see "docs/town.md"), in the order of the content.
std::vector<int> townsfolkOf(World& world, const std::string& zone);

/// The players of a zone who have a role, oldest first.
std::vector<Player> playersOf(World& world, const std::string& zone);
/// A player with a role in the asker's zone.
std::optional<Player> findPlayer(Player asker, int memberId);
std::optional<Player> findPlayer(Player asker, std::string_view nickname);

/// Refuses a name that a player chose when it holds what shows nothing or turns the text (format and control
/// characters), has blanks of any kind at either end, or holds the wire's separators and markup.
void requireShowableName(std::string_view name);
/// Refuses a text that players write for others to read, such as a chat or an announcement, when it holds what could
/// turn the text around it or begin a line: the part of the rule of names that keeps every line as it is written.
void requireShowableText(std::string_view text);
/// The form in which names that look alike are one: compatible forms folded together and letter case ignored.
/// Compare chosen names in this form for uniqueness.
std::string lookalikeKey(std::string_view name);

/// Refuses a name that is too short, too long, malformed or taken.
void rename(Player player, const std::string& nickname);
/// Some names that nobody in the player's zone has.
std::vector<std::string> suggestNicknames(Player player);

} // namespace qm::server
