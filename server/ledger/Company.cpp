/*
 * Founds, joins, leaves and dissolves companies, and finds them by player, zone or id. Each zone
 * keeps an index of id and name, while the company itself lies on a page of its own, so founding
 * and dissolving have to change both. Membership is held twice, as the id in the player's account
 * and as an entry in the company's `members`; `admit` and `leaveCompany` change the two together.
 * Every way into a company goes through `admit`, and the log line is written after it.
 */
#include "server/ledger/Company.h"

#include "rules/NetModule.h"
#include "server/core/Refusal.h"
#include "server/ledger/Kept.h"
#include "server/ledger/Roster.h"

#include <algorithm>

namespace qm::server {

std::string companyNameOf(Player player) {
    // Answers from the zone's index alone, so the company's page stays unopened.
    const auto& names = player.zoneState<Companies>().names;
    const auto name = names.find(player.account().companyId);
    return name == names.end() ? "" : name->second;
}

namespace {

/// The company of that id, of whatever zone; null for none, or one that was dissolved.
Firm* findFirm(World& world, int id) {
    if (id <= 0)
        return nullptr;
    // A dissolved company leaves a page whose `id` is 0, so the comparison turns an empty page
    // into null.
    Firm& firm = world.books.open<Firm>(id);
    return firm.id == id ? &firm : nullptr;
}

} // namespace

Firm* firmOf(Player player) {
    // Company ids count from 1. Only the player's own company is read, not the others of the zone.
    return findFirm(player.world(), player.account().companyId);
}

Firm* firmOfZone(Player player, int id) {
    // The index is asked first, so an id from another zone gives null without its page being
    // opened.
    return player.zoneState<Companies>().names.contains(id) ? findFirm(player.world(), id) : nullptr;
}

std::vector<Firm*> firmsOf(World& world, const std::string& zone) {
    std::vector<Firm*> firms;
    for (const auto& [id, name] : world.books.open<Companies>(zone).names) {
        if (Firm* firm = findFirm(world, id))
            firms.push_back(firm);
    }
    return firms;
}

void moveCompaniesToTheirPages(World& world) {
    for (Companies* zone : world.books.all<Companies>()) {
        for (auto& [id, firm] : zone->firms) {
            // The name has to be copied before the next line moves the company away with it.
            zone->names[id] = firm.name;
            world.books.open<Firm>(id) = std::move(firm);
        }
        // With `firms` empty, a second run finds nothing to move and cannot overwrite a page that
        // has changed since.
        zone->firms.clear();
    }
}

void joinCompany(Player player, const std::string& name) {
    const auto& names = player.zoneState<Companies>().names;
    // The name must match exactly here. One that merely resembles an existing company's finds
    // nothing, goes on to `foundCompany` and is refused there.
    const auto named = std::ranges::find(names, name, [](const auto& entry) { return entry.second; });
    Firm* firm = named == names.end() ? nullptr : firmOfZone(player, named->first);
    if (firm)
        enterCompany(player, *firm);
    else
        foundCompany(player, name);
}

namespace {

// The part that entering and founding share. It appends to `members` without looking for an
// earlier entry, so it expects a player who is in no company.
void admit(Player player, Firm& firm) {
    Membership& membership = player.state<Membership>();
    // An application is noted on both sides, so it is withdrawn from each company before the
    // player's own list is cleared. Companies dissolved in the meantime come back as null and are
    // skipped.
    for (const int applied : membership.applications) {
        if (Firm* other = firmOfZone(player, applied))
            std::erase_if(other->applicants, [&](const Application& a) { return a.memberId == player.id(); });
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
    const std::string key = lookalikeKey(name);
    auto& names = player.zoneState<Companies>().names;
    // Both names are compared by their keys, so the test covers lookalikes as well as equal names.
    // It comes before an id is drawn and a page opened, so a refused name leaves neither behind.
    require(std::ranges::none_of(names, [&](const auto& entry) { return lookalikeKey(entry.second) == key; }),
            "这个公司名已经有人使用了");
    const int id = player.world().books.nextId("company");
    Firm& firm = player.world().books.open<Firm>(id);
    firm = Firm{.id = id, .name = name};
    names[id] = name;
    admit(player, firm);
    // Must follow `admit`, which sets the rank to Member.
    player.state<Membership>().rank = CompanyRank::President;
    logEvent(player.world(), firm, plainRun(player.account().nickname) + "创立了公司");
    return firm;
}

// The marks of the day, such as `welfareTaken`, are left alone and so outlast a change of company
// within the day.
void leaveCompany(Player player, Firm& firm) {
    std::erase(firm.members, player.id());
    Membership& membership = player.state<Membership>();
    membership.rank = CompanyRank::Member;
    membership.contribution = 0;
    player.account().companyId = 0;
    player.push(NetModule::chat::company_update_inform, {{"companyId", 0}}, Service::Message);
    if (firm.members.empty()) {
        // The index entry goes first, since the reset wipes the id that it is found by. A caller's
        // reference to the firm then shows an empty company with id 0.
        player.zoneState<Companies>().names.erase(firm.id);
        firm = Firm{};
    }
}

int memberLimitOf(const World& world, const Firm& firm) {
    // A level without a row gives a limit of 0.
    const CompanyLevelRow* row = world.data.CompanyLevelData.find(firm.level);
    return row ? row->memberLimit : 0;
}

std::string plainRun(std::string_view text) {
    std::string run;
    // The three markup characters are doubled: "a{b" becomes "a{{b".
    for (const char c : text) {
        if (c == '{' || c == '}' || c == '|')
            run += c;
        run += c;
    }
    return run;
}

// The new line goes in before the trim: with 60 held, the 61st pushes out the oldest.
void logEvent(World& world, Firm& firm, std::string markup) {
    firm.events.push_back({world.now, std::move(markup)});
    keepNewest(firm.events, Firm::kKeptEvents);
}

} // namespace qm::server
