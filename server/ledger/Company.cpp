#include "server/ledger/Company.h"

#include "managers/constants/NetModule.h"
#include "server/core/Refusal.h"
#include "server/ledger/Kept.h"
#include "server/ledger/Roster.h"

#include <algorithm>

namespace qm::server {

std::string companyNameOf(Player player) {
    const Firm* firm = firmOf(player);
    return firm ? firm->name : "";
}

Firm* firmOf(Player player) {
    // Company ids count from 1. Without one, the zone's companies, a page of every firm with its log, stay unread.
    const int companyId = player.account().companyId;
    if (companyId == 0)
        return nullptr;
    auto& firms = player.zoneState<Companies>().firms;
    const auto firm = firms.find(companyId);
    return firm == firms.end() ? nullptr : &firm->second;
}

void joinCompany(Player player, const std::string& name) {
    auto& firms = player.zoneState<Companies>().firms;
    const auto firm = std::ranges::find(firms, name, [](const auto& entry) { return entry.second.name; });
    if (firm == firms.end())
        foundCompany(player, name);
    else
        enterCompany(player, firm->second);
}

namespace {

void admit(Player player, Firm& firm) {
    auto& firms = player.zoneState<Companies>().firms;
    Membership& membership = player.state<Membership>();
    for (const int applied : membership.applications) {
        if (const auto other = firms.find(applied); other != firms.end())
            std::erase_if(other->second.applicants, [&](const Application& a) { return a.memberId == player.id(); });
    }
    membership.applications.clear();
    membership.rank = CompanyRank::Member;
    membership.contribution = 0;
    firm.members.push_back(player.id());
    player.account().companyId = firm.id;
    player.push(NetModule::chat::company_update_inform, {{"companyId", firm.id}}, Service::Message);
}

} // namespace

void enterCompany(Player player, Firm& firm) {
    admit(player, firm);
    logEvent(player.world(), firm, plainRun(player.account().nickname) + "加入了公司");
}

Firm& foundCompany(Player player, const std::string& name) {
    requireShowableName(name);
    auto& firms = player.zoneState<Companies>().firms;
    const std::string key = lookalikeKey(name);
    require(std::ranges::none_of(firms, [&](const auto& entry) { return lookalikeKey(entry.second.name) == key; }),
            "这个公司名已经有人使用了");
    const int id = player.world().books.nextId("company");
    Firm& firm = firms.emplace(id, Firm{.id = id, .name = name}).first->second;
    admit(player, firm);
    player.state<Membership>().rank = CompanyRank::President;
    logEvent(player.world(), firm, plainRun(player.account().nickname) + "创立了公司");
    return firm;
}

void leaveCompany(Player player, Firm& firm) {
    std::erase(firm.members, player.id());
    Membership& membership = player.state<Membership>();
    membership.rank = CompanyRank::Member;
    membership.contribution = 0;
    player.account().companyId = 0;
    player.push(NetModule::chat::company_update_inform, {{"companyId", 0}}, Service::Message);
    if (firm.members.empty())
        player.zoneState<Companies>().firms.erase(firm.id);
}

int memberLimitOf(const World& world, const Firm& firm) {
    const CompanyLevelRow* row = world.data.CompanyLevelData.find(firm.level);
    return row ? row->memberLimit : 0;
}

std::string plainRun(std::string_view text) {
    std::string run;
    for (const char c : text) {
        if (c == '{' || c == '}' || c == '|')
            run += c;
        run += c;
    }
    return run;
}

void logEvent(World& world, Firm& firm, std::string markup) {
    firm.events.push_back({world.now, std::move(markup)});
    keepNewest(firm.events, Firm::kKeptEvents);
}

} // namespace qm::server
