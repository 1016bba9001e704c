#include "rules/NetModule.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Request.h"
#include "server/ledger/Player.h"
#include "util/Text.h"

namespace qm::server {
namespace {

/// Where a player stands in the sign-in cycle, whose days are the rows of the sign-in table.
struct SignIn {
    /// The days signed in the current cycle.
    int attendCount = 0;
    /// The day of the last sign-in, in days since 1970.
    int signedOn = 0;

    static constexpr auto kind = "signIn";
    void fields(auto& field) { field("attendCount", attendCount)("signedOn", signedOn); }
};

/// After the cycle's last day, the next day's sign-in is day 1 again.
SignIn& standingOf(Player player) {
    SignIn& signIn = player.state<SignIn>();
    const int days = player.world().data.LandAwardData.size();
    if (signIn.signedOn != player.world().today && signIn.attendCount >= days)
        signIn.attendCount = 0;
    return signIn;
}

/// A day's one reward: the first of its kinds that is set, times its multiple for a player of its VIP level.
Reward rewardOf(const LandAwardRow& day, int vipLevel) {
    const int times = day.multiple > 1 && vipLevel >= day.vipLevel ? day.multiple : 1;
    Reward reward;
    const auto firstOf = [&](std::string_view pairs, Reward::Counts& counts) {
        const auto items = parseIdCounts(pairs);
        if (items.empty())
            return false;
        counts[items.front().id] = items.front().num * times;
        return true;
    };
    if (day.gold > 0)
        reward.gold = day.gold * times;
    else if (day.money > 0)
        reward.money = day.money * times;
    else if (!firstOf(day.props, reward.props) && !firstOf(day.equipment, reward.equips) &&
             !firstOf(day.card, reward.cards))
        firstOf(day.fragment, reward.fragments);
    return reward;
}

Value attendance(Request& request) {
    const Player player = request.player();
    SignIn& signIn = standingOf(player);
    require(signIn.signedOn != request.today, "今天已经签到过了");
    const LandAwardRow& day = existing(request.data.LandAwardData.find(signIn.attendCount + 1), "签到奖励还没有准备好");
    signIn.attendCount = day.sysId;
    signIn.signedOn = request.today;
    return Value(player.grant(rewardOf(day, player.account().vipLevel)));
}

} // namespace

/// Sent unasked, as the sign-in page is built from it.
void pushSignInRecord(Player player) {
    const SignIn& signIn = standingOf(player);
    player.push(NetModule::loginaward::loginawarditem_back,
                {{"isAttend", signIn.signedOn == player.world().today ? 1 : 0},
                 {"attendCount", signIn.attendCount},
                 {"type", 1},
                 {"dayCount", player.world().data.LandAwardData.size()}});
}

void addLoginAwardModule(Modules& modules) {
    modules.on(NetModule::loginaward::attendance, attendance);
}

} // namespace qm::server
