#pragma once

#include "util/Numbers.h"

#include <optional>
#include <string>

namespace qm {

struct LandAwardRow;

/// The kinds of a sign-in day's reward, numbered their own way.
enum class SignInKind { gold = 1, money = 2, prop = 3, equipment = 4, card = 5, fragment = 6 };

/// A status of a day in the sign-in cycle.
enum class DayStatus { Later = 0, Signed = 1, Claimable = 2 };

/// What the sign-in window and its reward animation show of one day: its one reward, read from its row. It stays
/// beside them, so that the shared rows keep what the table says.
struct LandAwardDay {
    /// The day, from 1.
    int sysId = 0;
    SignInKind type = SignInKind::gold;
    /// The static id of the prop, equipment or hero; 0 for coins and premium money.
    int id = 0;
    Amount num = 0;
    /// The prop's or equipment's picture, or the hero's portrait.
    int pic = 0;
    /// The grade of a hero, which picks its frame.
    int cardType = 0;
    std::string name;
    std::string intro;
    int multiple = 1;
    int vipLevel = 0;

    /// The first reward of the row that is set; nothing for a row without one.
    static std::optional<LandAwardDay> of(const LandAwardRow& row);
    /// The amount with the VIP bonus of a player of that level.
    Amount amountFor(int playerVip) const { return multiple > 1 && playerVip >= vipLevel ? num * multiple : num; }
};

} // namespace qm
