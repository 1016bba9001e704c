#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <optional>

namespace qm {

// The form of the settings, notice and option files: one JSON object, enciphered, on one line.

/// The file's object, or nothing when there is no such file. A damaged file is set aside as "<name>.damaged" and
/// counts as absent.
std::optional<Value> readCipherFile(const std::filesystem::path& path);

/// Replaces the file in one step, and tells whether it did. One that can't be written is left as it was: the failure is
/// logged, and a toast tells the player.
[[nodiscard]] bool writeCipherFile(const std::filesystem::path& path, const Value& object);

} // namespace qm
