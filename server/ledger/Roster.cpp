/*
 * Keeps who plays in each zone: it creates players on first entry or from the settings, finds them
 * again, and decides which names they may bear. A zone's page maps identities, nicknames and
 * folded nicknames to member ids; `addPlayer` fills the first map, and `rename` keeps the other
 * two in step. A member can thus be in the zone without a nickname, and `findPlayer` and
 * `playersOf` pass over him until he has one. `rename` checks length, characters and likeness
 * before it writes anything.
 */
#include "server/ledger/Roster.h"

#include "platform/core/Utf8.h"
#include "platform/core/Value.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/ledger/Seed.h"
#include "util/Text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace qm::server {
namespace {

constexpr int kFirstMemberId = 100001;
constexpr int kSuggestions = 10;

struct Zone {
    /// Member ids by identity, by nickname, and by the nickname's `lookalikeKey`.
    std::map<std::string, int> members;
    std::map<std::string, int, std::less<>> nicknames;
    std::map<std::string, int> lookalikes;

    static constexpr auto kind = "zone";
    void fields(auto& field) { field("members", members)("nicknames", nicknames)("lookalikes", lookalikes); }

    // Compares the map's size with that of the nicknames before handing it out, so callers go
    // through here before they use `lookalikes` directly. Where two nicknames share a key in a
    // refill, the first in map order keeps it.
    std::map<std::string, int>& lookalikeKeys() {
        // A zone of an earlier version has names without their keys.
        if (lookalikes.size() != nicknames.size()) {
            lookalikes.clear();
            for (const auto& [nickname, memberId] : nicknames)
                lookalikes.emplace(lookalikeKey(nickname), memberId);
        }
        return lookalikes;
    }
};

/// Those of a zone's players who are the server's own.
struct Townsfolk {
    std::vector<int> members;

    static constexpr auto kind = "town";
    void fields(auto& field) { field("members", members); }
};

/// What can turn the text around it, or break it into lines of its own: direction controls, and control and separator
/// characters.
bool turnsText(UChar32 c) {
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return true;
    default:
        return u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
    }
}

/// What shows nothing, or changes how the text around it runs: what turns the text, format characters, unassigned
/// and private ones, and those that Unicode lets a renderer ignore (joiners, variation selectors, fillers).
bool isHidden(UChar32 c) {
    if (turnsText(c))
        return true;
    switch (u_charType(c)) {
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
        return true;
    default:
        // Some fillers are classed as letters, U+3164 for one, and of these tests only this
        // property finds them.
        return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

bool isBlank(UChar32 c) {
    return u_isUWhiteSpace(c) || u_charType(c) == U_SPACE_SEPARATOR;
}

Player addPlayer(World& world, const std::string& zone, const std::string& identity, const Value& seed) {
    const Player player(world, kFirstMemberId - 1 + world.books.nextId("member"));
    world.books.open<Zone>(zone).members[identity] = player.id();
    // The account must be written before the seed is applied, since `Player::account()` refuses a
    // page whose member id is 0. The hooks run last, after the seed.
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

// Platform "201" with token "abc" gives "own:abc", any platform but the two own ones
// "channel:abc", so the two kinds never share an entry. The empty platform that `seedAccounts`
// passes counts as a channel.
std::string identityOf(std::string_view platform, std::string_view token) {
    return (isOwnChannel(platform) ? "own:" : "channel:") + std::string(token);
}

Player enterZone(World& world, const std::string& zone, const std::string& identity) {
    const auto& members = world.books.open<Zone>(zone).members;
    if (const auto known = members.find(identity); known != members.end())
        return {world, known->second};
    return addPlayer(world, zone, identity, world.settings("newPlayer"));
}

// Can run again on a zone that already has players: an entry whose identity is known, or whose
// nickname is taken, is passed over.
void seedAccounts(World& world) {
    for (const Value& entry : world.settings("zones").items()) {
        const std::string zone = entry["tag"].toString();
        for (auto [name, seed] : world.settings("players").members()) {
            Zone& roster = world.books.open<Zone>(zone);
            const std::string identity = identityOf("", name);
            // Content that comes later must not take the name of somebody who already plays.
            if (roster.members.contains(identity) ||
                (seed.has("nickname") && roster.lookalikeKeys().contains(lookalikeKey(seed["nickname"].toString()))))
                continue;
            addPlayer(world, zone, identity,
                      seed.has("nickname") ? seed : Value(world.settings("newPlayer")).merge(seed));
        }
        for (const Value& seed : world.settings("townsfolk").items()) {
            Zone& roster = world.books.open<Zone>(zone);
            const std::string nickname = seed["nickname"].toString();
            const std::string identity = "town:" + nickname;
            if (roster.members.contains(identity) || roster.lookalikeKeys().contains(lookalikeKey(nickname)))
                continue;
            const Player resident = addPlayer(world, zone, identity, seed);
            world.books.open<Townsfolk>(zone).members.push_back(resident.id());
        }
    }
}

std::vector<int> townsfolkOf(World& world, const std::string& zone) {
    return world.books.open<Townsfolk>(zone).members;
}

// Built from the nicknames, so members still unnamed are left out. The sort replaces the map's
// order by name with one by id.
std::vector<Player> playersOf(World& world, const std::string& zone) {
    std::vector<Player> players;
    for (const auto& [nickname, memberId] : world.books.open<Zone>(zone).nicknames)
        players.emplace_back(world, memberId);
    std::ranges::sort(players, {}, &Player::id);
    return players;
}

std::optional<Player> findPlayer(Player asker, int memberId) {
    const Account* account = asker.world().books.find<Account>(memberId);
    // An unknown id, an unnamed member and a member of another zone all give the same empty
    // answer.
    if (!account || account->nickname.empty() || account->zone != asker.account().zone)
        return std::nullopt;
    return Player(asker.world(), memberId);
}

std::optional<Player> findPlayer(Player asker, std::string_view nickname) {
    const auto& nicknames = asker.zoneState<Zone>().nicknames;
    const auto found = nicknames.find(nickname);
    return found == nicknames.end() ? std::nullopt : std::optional(Player(asker.world(), found->second));
}

// The test for emptiness stands before `front()` and `back()`, which need a character. Blanks are
// refused only at the ends, so an inner space passes. The forbidden marks are ASCII, so searching
// the bytes cannot hit the middle of a longer UTF-8 character.
void requireShowableName(std::string_view name) {
    const std::u32string characters = utf8::decode(name);
    // Commas and semicolons part the wire's lists, a colon ends the name before a private chat's text, and brackets
    // mark up its rich texts.
    require(!characters.empty() && name.find_first_of(",;:<>[]{}|") == name.npos &&
                characters.find(utf8::kReplacement) == std::u32string::npos &&
                std::ranges::none_of(characters, [](char32_t c) { return isHidden(static_cast<UChar32>(c)); }) &&
                !isBlank(static_cast<UChar32>(characters.front())) && !isBlank(static_cast<UChar32>(characters.back())),
            "名字里有不能使用的字符");
}

// Milder than the rule for names: a zero-width joiner passes, and so does empty text, but a line
// break or a tab is a control character and is refused.
void requireShowableText(std::string_view text) {
    const std::u32string characters = utf8::decode(text);
    require(std::ranges::none_of(characters, [](char32_t c) { return turnsText(static_cast<UChar32>(c)); }),
            "输入的内容里有不能使用的字符");
}

// Compatibility forms and case are folded, so "ＡＢＣ" and "Abc" both give "abc". A failure throws
// instead of returning an empty key, under which different names would count as the same.
std::string lookalikeKey(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    const icu::UnicodeString folded =
        U_SUCCESS(status) ? folding->normalize(icu::UnicodeString::fromUTF8(name), status) : icu::UnicodeString();
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot compare names: ") + u_errorName(status));
    std::string key;
    return folded.toUTF8String(key);
}

void rename(Player player, const std::string& nickname) {
    require(hasNicknameLength(nickname), "名字需要2到7个汉字，或3到14个字母");
    requireShowableName(nickname);
    Zone& zone = player.zoneState<Zone>();
    const std::string key = lookalikeKey(nickname);
    // `lookalikeKeys()` may refill the map, so it runs before `lookalikes` is used directly. A key
    // that the player holds himself is no obstacle, so he may go from "Anna" to "anna".
    const auto holder = zone.lookalikeKeys().find(key);
    require(holder == zone.lookalikes.end() || holder->second == player.id(), "这个名字已经有人使用了");

    const std::string earlier = std::exchange(player.account().nickname, nickname);
    // The old entries go before the new ones are written: "Anna" and "anna" share the key "anna",
    // and erasing it afterwards would remove the new entry.
    if (!earlier.empty()) {
        zone.nicknames.erase(earlier);
        zone.lookalikes.erase(lookalikeKey(earlier));
    }
    zone.nicknames[nickname] = player.id();
    zone.lookalikes[key] = player.id();
}

std::vector<std::string> suggestNicknames(Player player) {
    World& world = player.world();
    const Value& parts = world.settings("names");
    std::vector<std::string> names;
    // At most 40 draws for 10 names, so the loop ends even when few names are free, and the list
    // may come back shorter or empty.
    for (int attempt = 0; attempt < 4 * kSuggestions && std::ssize(names) < kSuggestions; ++attempt) {
        std::string name = world.dice.pick(parts["family"].items()).toString();
        name += world.dice.pick(parts["given"].items()).toString();
        // Only what the rename would take: free, and of a name's length.
        if (!findPlayer(player, name) && hasNicknameLength(name) && std::ranges::count(names, name) == 0)
            names.push_back(std::move(name));
    }
    return names;
}

} // namespace qm::server
