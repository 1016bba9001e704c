#pragma once

#include "platform/host/HostSettings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qm::drive {

struct JourneyOptions {
    WindowSize window;
    /// Where `shot` saves its pictures. Without a folder it saves none.
    std::optional<std::filesystem::path> shots;
    /// Where a failure leaves its picture and its report.
    std::filesystem::path failures;
    /// Errors and missing assets are listed at the end, instead of stopping the journey. It fails all the same.
    bool keepGoing = false;
};

/// Plays one journey (see "docs/journeys.md"). Returns what went wrong, and where; nothing when all went well.
std::optional<std::string> playJourney(const std::filesystem::path& file, const JourneyOptions& options);

} // namespace qm::drive
