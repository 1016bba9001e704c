#include "server/ledger/Roster.h"

#include "platform/core/Utf8.h"
#include "platform/core/Value.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/ledger/Seed.h"
#include "util/Text.h"

#include <algorithm>
#include <map>

namespace qm::server {
namespace {

constexpr int kFirstMemberId = 100001;
constexpr int kSuggestions = 10;

struct Zone {
    /// Member ids by identity, and by nickname.
    std::map<std::string, int> members;
    std::map<std::string, int, std::less<>> nicknames;

    static constexpr auto kind = "zone";
    void fields(auto& field) { field("members", members)("nicknames", nicknames); }
};

/// Those of a zone's players who are the server's own.
struct Townsfolk {
    std::vector<int> members;

    static constexpr auto kind = "town";
    void fields(auto& field) { field("members", members); }
};

Player addPlayer(World& world, const std::string& zone, const std::string& identity, const Value& seed) {
    const Player player(world, kFirstMemberId - 1 + world.books.nextId("member"));
    world.books.open<Zone>(zone).members[identity] = player.id();
    player.state<Account>() = {.memberId = player.id(), .zone = zone, .createdOn = world.today, .lastLogin = world.now};
    applySeed(player, seed);
    for (const Modules::SeedHook& hook : world.resources.modules.seedHooks())
        hook(player, seed);
    return player;
}

} // namespace

bool isOwnChannel(std::string_view platform) {
    return platform == "201" || platform == "001";
}

std::string identityOf(std::string_view platform, std::string_view token) {
    return (isOwnChannel(platform) ? "own:" : "channel:") + std::string(token);
}

Player enterZone(World& world, const std::string& zone, const std::string& identity) {
    const auto& members = world.books.open<Zone>(zone).members;
    if (const auto known = members.find(identity); known != members.end())
        return {world, known->second};
    return addPlayer(world, zone, identity, world.settings("newPlayer"));
}

void seedAccounts(World& world) {
    for (const Value& entry : world.settings("zones").items()) {
        const std::string zone = entry["tag"].toString();
        for (auto [name, seed] : world.settings("players").members()) {
            const Zone& roster = world.books.open<Zone>(zone);
            const std::string identity = identityOf("", name);
            // Content that comes later must not take the name of somebody who already plays.
            if (roster.members.contains(identity) || roster.nicknames.contains(seed["nickname"].toString()))
                continue;
            addPlayer(world, zone, identity,
                      seed.has("nickname") ? seed : Value(world.settings("newPlayer")).merge(seed));
        }
        for (const Value& seed : world.settings("townsfolk").items()) {
            const Zone& roster = world.books.open<Zone>(zone);
            const std::string nickname = seed["nickname"].toString();
            const std::string identity = "town:" + nickname;
            if (roster.members.contains(identity) || roster.nicknames.contains(nickname))
                continue;
            const Player resident = addPlayer(world, zone, identity, seed);
            world.books.open<Townsfolk>(zone).members.push_back(resident.id());
        }
    }
}

std::vector<int> townsfolkOf(World& world, const std::string& zone) {
    return world.books.open<Townsfolk>(zone).members;
}

std::vector<Player> playersOf(World& world, const std::string& zone) {
    std::vector<Player> players;
    for (const auto& [nickname, memberId] : world.books.open<Zone>(zone).nicknames)
        players.emplace_back(world, memberId);
    std::ranges::sort(players, {}, &Player::id);
    return players;
}

std::optional<Player> findPlayer(Player asker, int memberId) {
    const Account* account = asker.world().books.find<Account>(memberId);
    if (!account || account->nickname.empty() || account->zone != asker.account().zone)
        return std::nullopt;
    return Player(asker.world(), memberId);
}

std::optional<Player> findPlayer(Player asker, std::string_view nickname) {
    const auto& nicknames = asker.zoneState<Zone>().nicknames;
    const auto found = nicknames.find(nickname);
    return found == nicknames.end() ? std::nullopt : std::optional(Player(asker.world(), found->second));
}

void rename(Player player, const std::string& nickname) {
    require(hasNicknameLength(nickname), "名字需要2到7个汉字，或3到14个字母");
    // Commas and semicolons part the wire's lists, and brackets mark up its rich texts.
    require(nickname.find_first_of(",;<>[]{}|") == nickname.npos && trimmed(nickname) == nickname &&
                utf8::decode(nickname).find(utf8::kReplacement) == std::u32string::npos,
            "名字里有不能使用的字符");
    require(!findPlayer(player, nickname), "这个名字已经有人使用了");

    auto& nicknames = player.zoneState<Zone>().nicknames;
    nicknames.erase(std::exchange(player.account().nickname, nickname));
    nicknames[nickname] = player.id();
}

std::vector<std::string> suggestNicknames(Player player) {
    World& world = player.world();
    const Value& parts = world.settings("names");
    std::vector<std::string> names;
    for (int attempt = 0; attempt < 4 * kSuggestions && std::ssize(names) < kSuggestions; ++attempt) {
        std::string name = world.dice.pick(parts["family"].items()).toString();
        name += world.dice.pick(parts["given"].items()).toString();
        if (!findPlayer(player, name) && std::ranges::count(names, name) == 0)
            names.push_back(std::move(name));
    }
    return names;
}

} // namespace qm::server
