#include "game/data/activity/LoginRewardInfo.h"

#include <fmt/format.h>

namespace qm {
namespace {

/// Each day is a cell of the sign-in window, which is laid out for a month.
constexpr int kLongestCycle = 31;

} // namespace

LoginRewardInfo LoginRewardInfo::read(const Value& data) {
    LoginRewardInfo record{.isAttend = data.require<int>("isAttend") == 1,
                           .attendCount = data.require<int>("attendCount"),
                           .dayCount = data.require<int>("dayCount"),
                           .type = data.maybe<int>("type").value_or(0)};
    if (record.dayCount < 0 || record.dayCount > kLongestCycle)
        throw ValueError(fmt::format("a sign-in cycle of {} days", record.dayCount));
    return record;
}

} // namespace qm
