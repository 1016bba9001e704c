#include "server/core/Modules.h"
#include "server/ledger/Roster.h"
#include "server/ledger/Seed.h"
#include "util/Text.h"

#include <algorithm>

namespace qm::server {
namespace {

constexpr int kLongestTypedName = 54;

Value createRole(Request& request) {
    const Player player = request.player();
    require(!player.hasRole(), "你已经有角色了");
    rename(player, request.text("nickname", kLongestTypedName));

    Account& account = player.account();
    account.gender = request.integer("gender", 1, 2);
    const Value& role = request.settings("role");
    // The player's own hero comes first, and so gives the portrait.
    seedHeroes(player, Value::row(role["selves"].column(account.gender)));
    seedHeroes(player, role["heroes"]);
    return {{"pic", account.picTag}, {"cards", player.cards().rows(request.data)}};
}

Value newer(Request& request) {
    Account& account = request.player().account();
    const std::vector<int> progress = request.integers("newer");
    const auto staysOrEnds = [](int held, int sent) { return sent == held || sent == 0; };
    require(std::ranges::equal(splitInts(account.newer), progress, staysOrEnds));
    account.newer = join(progress);
    return {};
}

/// The features that own the sections, the mail, the gifts and the company extend this reply.
Value homeCard(Request& request) {
    const Account& account = request.player().account();
    return {
        {"companyId", account.companyId}, {"companyName", ""}, {"sign", account.sign}, {"hasMsg", 0}, {"hasGift", 0},
        {"tasks", Value::array()}};
}

} // namespace

void addHomeModule(Modules& modules) {
    modules.on(NetModule::home::createrole, createRole, Access::GameBeforeRole);
    modules.on(NetModule::home::newer, newer);
    modules.on(NetModule::home::player, homeCard);
}

} // namespace qm::server
