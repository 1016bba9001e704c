/*
 * Works out which hostile trials damage each action that the server answers. `readTrial` turns the
 * written form of a trial into its parts, and `hostileReach` crosses the answered actions with the
 * trials and with what each journey sent. Malformed text throws.
 */
#include "tools/drive/Reach.h"

#include "util/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qm::drive {

HostileTrial readTrial(std::string_view text) {
    const std::vector<std::string> parts = split(text, ":");
    if (parts.size() != 3 || parts[0].empty() || parts[2].empty())
        throw std::invalid_argument(fmt::format("\"{}\" is not like NAME:PREFIX,...:JOURNEY,...", text));
    // "T::a,b" has an empty middle part and so gives no prefixes, which `hostileReach` takes as
    // every action.
    return {parts[0], parts[1].empty() ? std::vector<std::string>() : split(parts[1], ","), split(parts[2], ",")};
}

std::map<std::string, std::vector<std::string>> hostileReach(const std::vector<std::string_view>& answered,
                                                             const std::map<std::string, std::set<std::string>>& sent,
                                                             const std::vector<HostileTrial>& trials) {
    // An unknown journey throws instead of counting as one that sends nothing, which would make
    // the trial look as if it reached less.
    const auto sends = [&](const std::string& journey, std::string_view action) {
        const auto found = sent.find(journey);
        if (found == sent.end())
            throw std::invalid_argument(fmt::format("no journey {} has been played", journey));
        return found->second.contains(std::string(action));
    };
    std::map<std::string, std::vector<std::string>> reach;
    for (const std::string_view action : answered) {
        // Indexing makes the entry even when no trial follows, so an unreached action is still
        // listed, with an empty vector.
        std::vector<std::string>& reaching = reach[std::string(action)];
        for (const HostileTrial& trial : trials) {
            const bool takes = trial.prefixes.empty() || std::ranges::any_of(trial.prefixes, [&](const auto& prefix) {
                                   return action.starts_with(prefix);
                               });
            if (takes &&
                std::ranges::any_of(trial.journeys, [&](const auto& journey) { return sends(journey, action); }))
                reaching.push_back(trial.name);
        }
        if (std::ranges::any_of(sent,
                                [&](const auto& journey) { return journey.second.contains(std::string(action)); }))
            reaching.emplace_back(kWholeRun);
    }
    return reach;
}

} // namespace qm::drive
