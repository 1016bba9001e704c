#pragma once

#include "server/ledger/Player.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qm::server {

/// The ranks of a company, as the rows of `tbl_b_company_purview`.
enum class CompanyRank { President = 1, Officer = 2, Member = 3 };

/// A player's wish to join a company.
struct Application {
    int memberId = 0;
    std::int64_t at = 0;

    void fields(auto& field) { field("memberId", memberId)("at", at); }
};

/// A line of a company's event log, its text in the client's rich-text markup.
struct CompanyEvent {
    std::int64_t at = 0;
    std::string text;

    void fields(auto& field) { field("at", at)("text", text); }
};

/// A company of a zone, on a page of its own under its id, which a request reads only when it needs it.
struct Firm {
    int id = 0;
    std::string name;
    int level = 1;
    Amount exp = 0;
    /// The circulating funds, counted in coins.
    Amount funds = 0;
    std::string announcement;
    int logo = 1;
    /// In the order in which they joined.
    std::vector<int> members;
    /// The newest first.
    std::vector<Application> applicants;
    /// The oldest first, the last `kKeptEvents`.
    std::vector<CompanyEvent> events;

    static constexpr std::size_t kKeptEvents = 60;

    static constexpr auto kind = "company";
    void fields(auto& field) {
        field("id", id)("name", name)("level", level)("exp", exp)("funds", funds)("announcement", announcement);
        field("logo", logo)("members", members)("applicants", applicants)("events", events);
    }
};

/// The companies of a zone, under the zone's tag: what a request needs of a company but its own, which is a name.
struct Companies {
    /// By id, which is in the order of their founding. A company keeps its name.
    std::map<int, std::string> names;
    /// Where an earlier version kept the companies themselves, until the server moves them to their own pages.
    std::map<int, Firm> firms;

    static constexpr auto kind = "companies";
    void fields(auto& field) { field("names", names)("firms", firms); }
};

/// A player's standing in a company, and the companies applied to.
struct Membership {
    CompanyRank rank = CompanyRank::Member;
    /// Since joining.
    Amount contribution = 0;
    Amount dayContribution = 0;
    bool welfareTaken = false;
    /// Whether the reward of each of the day's four tiers is taken.
    std::array<bool, 4> tiersTaken{};
    std::vector<int> applications;
    /// When the player was last seen, for the member list.
    std::int64_t seenAt = 0;

    static constexpr auto kind = "companyMember";
    void fields(auto& field) {
        field("rank", rank)("contribution", contribution)("dayContribution", dayContribution);
        field("welfareTaken", welfareTaken)("tiersTaken", tiersTaken)("applications", applications)("seenAt", seenAt);
    }
    void newDay() {
        dayContribution = 0;
        welfareTaken = false;
        tiersTaken = {};
    }
};

/// Empty for a player without a company.
std::string companyNameOf(Player player);
/// The player's company; null for none.
Firm* firmOf(Player player);
/// The company of the player's zone that has this id; null for none.
Firm* firmOfZone(Player player, int id);
/// Every company of the zone, in the order of their founding.
std::vector<Firm*> firmsOf(World& world, const std::string& zone);
/// Gives each company that an earlier version kept on its zone's page a page of its own.
void moveCompaniesToTheirPages(World& world);
/// Makes the player a member of the zone's company of that name, which is founded, with the player as its president,
/// if there is none.
void joinCompany(Player player, const std::string& name);

/// Founds a company with the player as its president. Refuses a name that shows badly or looks like another company's.
Firm& foundCompany(Player player, const std::string& name);
/// Makes the player a member of the company, drops all of the player's applications and tells the player.
void enterCompany(Player player, Firm& firm);
/// Takes the player out of the company, which is dissolved when nobody is left, and tells the player.
void leaveCompany(Player player, Firm& firm);
/// The member cap of the company's level.
int memberLimitOf(const World& world, const Firm& firm);
/// Adds a line in the client's rich-text markup to the log: names go in through `plainRun`.
void logEvent(World& world, Firm& firm, std::string markup);
/// A text as a plain run of the client's rich-text markup, which shows it as it is.
std::string plainRun(std::string_view text);

} // namespace qm::server
