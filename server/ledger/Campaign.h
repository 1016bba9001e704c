#pragma once

#include "rules/tables/StaticData.h"
#include "server/ledger/Player.h"

#include <map>

namespace qm::server {

/// How a player stands with one section.
struct SectionStanding {
    /// Of the last win; 0 before the first.
    int star = 0;
    /// Wins since the day began, or since the attempts were last bought back.
    int attemptsUsed = 0;
    /// How often they were bought back today.
    int resetNum = 0;

    void fields(auto& field) { field("star", star)("attemptsUsed", attemptsUsed)("resetNum", resetNum); }
};

/// A player's progress in the campaign. Which sections are open is not kept: it follows from those that are won.
struct Campaign {
    /// By section id.
    std::map<int, SectionStanding> sections;

    SectionStanding standingOf(const SectionRow& section) const;
    int starOf(const SectionRow& section) const { return standingOf(section).star; }

    static constexpr auto kind = "campaign";
    void fields(auto& field) { field("sections", sections); }
    void newDay();
};

/// Whether the player has reached a section, by the rules with which the client opens them. The level that its chapter
/// asks for is not looked at.
bool hasReached(Player player, const SectionRow& section);
/// Whether a section may be won only `count` times a day.
bool hasAttempts(const StaticData& data, const SectionRow& section);

/// Refuses unless the player may fight the section that many times now, energy aside.
void requireEntry(Player player, const SectionRow& section, int times);
/// Books that many wins with those stars, which replace the stars held also when they are fewer.
void recordWins(Player player, const SectionRow& section, int star, int times);

} // namespace qm::server
