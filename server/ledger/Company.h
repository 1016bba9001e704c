#pragma once

#include "server/ledger/Player.h"

#include <map>
#include <string>

namespace qm::server {

/// A company of a zone.
struct Firm {
    int id = 0;
    std::string name;

    void fields(auto& field) { field("id", id)("name", name); }
};

/// The companies of a zone, by id.
struct Companies {
    std::map<int, Firm> firms;

    static constexpr auto kind = "companies";
    void fields(auto& field) { field("firms", firms); }
};

/// Empty for a player without a company.
std::string companyNameOf(Player player);
/// Makes the player a member of the zone's company of that name, which is founded if there is none.
void joinCompany(Player player, const std::string& name);

} // namespace qm::server
