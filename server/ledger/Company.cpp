#include "server/ledger/Company.h"

#include <algorithm>

namespace qm::server {

std::string companyNameOf(Player player) {
    const auto& firms = player.zoneState<Companies>().firms;
    const auto firm = firms.find(player.account().companyId);
    return firm == firms.end() ? "" : firm->second.name;
}

void joinCompany(Player player, const std::string& name) {
    auto& firms = player.zoneState<Companies>().firms;
    auto firm = std::ranges::find(firms, name, [](const auto& entry) { return entry.second.name; });
    if (firm == firms.end()) {
        const int id = player.world().books.nextId("company");
        firm = firms.emplace(id, Firm{id, name}).first;
    }
    player.account().companyId = firm->first;
}

} // namespace qm::server
