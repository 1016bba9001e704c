#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm::drive {

/// A hostile trial that the tests run: its name, the beginnings of the names of the messages that it damages (all, with
/// none), and the stems of the journeys that it plays.
struct HostileTrial {
    std::string name;
    std::vector<std::string> prefixes;
    std::vector<std::string> journeys;
};

/// Reads "NAME:PREFIX,...:JOURNEY,...", as the tests write a trial.
HostileTrial readTrial(std::string_view text);

/// What the trial over every journey is called, which damages every message they send.
inline constexpr std::string_view kWholeRun = "the whole run";

/// For each action that the server answers, the trials that damage it: those among `trials` whose journeys send it and
/// whose prefixes take it, and then `kWholeRun` where any journey sends it. An action with none is one that no hostile
/// trial reaches.
std::map<std::string, std::vector<std::string>> hostileReach(const std::vector<std::string_view>& answered,
                                                             const std::map<std::string, std::set<std::string>>& sent,
                                                             const std::vector<HostileTrial>& trials);

} // namespace qm::drive
