#pragma once

#include <map>
#include <vector>

namespace qm::server {

/// The player's three teams, as the line-up screen set them.
struct Teams {
    struct Team {
        int leader = 0;
        /// Player card ids and slot codes.
        std::vector<int> entries;

        void fields(auto& field) { field("leader", leader)("entries", entries); }
    };

    std::map<int, Team> byIndex;

    static constexpr auto kind = "teams";
    void fields(auto& field) { field("byIndex", byIndex); }
};

} // namespace qm::server
