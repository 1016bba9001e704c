#pragma once

#include <filesystem>
#include <string>

namespace qm::server {

/// The key that signs the tickets of channel accounts, in the file "channel.key" of the state folder. The desktop
/// host that plays as a channel account reads it there; nobody but the file's owner can.
///
/// Made on the first start. A file that another user could have read or written, or that holds no key, is replaced.
/// Throws when none can be kept.
std::string channelKeyIn(const std::filesystem::path& folder);

} // namespace qm::server
