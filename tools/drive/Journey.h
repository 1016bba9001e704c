#pragma once

#include "platform/host/HostSettings.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace qm::drive {

class Playthrough;
class Saboteur;

struct JourneyOptions {
    WindowSize window;
    /// Where `shot` saves its pictures. Without a folder it saves none.
    std::optional<std::filesystem::path> shots;
    /// Where a failure leaves its picture and its report.
    std::filesystem::path failures;
    /// Errors and missing assets are listed at the end, instead of stopping the journey. It fails all the same.
    bool keepGoing = false;
    /// When given, it tries its damaged messages along the way.
    Saboteur* saboteur = nullptr;
    /// When given, gathers the actions of the requests that a journey that went well sent.
    std::set<std::string>* sent = nullptr;
};

/// Plays one journey (see "docs/journeys.md"). Returns what went wrong, and where; nothing when all went well.
std::optional<std::string> playJourney(const std::filesystem::path& file, const JourneyOptions& options);

/// What every journey ends with: throws when a refusal is still waiting, or when the books of the two sides differ.
void finishJourney(Playthrough& game);

/// Saves the screen, what is in sight and the log under `stem`. Returns a line that says where.
std::string saveEvidence(Playthrough& game, const std::filesystem::path& stem);

} // namespace qm::drive
