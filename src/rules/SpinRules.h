#pragma once

namespace qm {

/// The single spins of the coin machine that are free each day.
inline constexpr int kFreeGoldSpins = 5;
/// The seconds from a free single spin to the next one of the same machine.
inline constexpr int kGoldFreeInterval = 600;
inline constexpr int kMoneyFreeInterval = 165600;

/// The heroes of the soul machine: one of the week, then those of the day.
inline constexpr int kDailySoulHeroes = 3;
inline constexpr int kSoulHeroes = 1 + kDailySoulHeroes;

/// The rows of `tbl_b_tiger_param`: what a spin costs, by machine and count.
enum class TigerPrice { MoneyOne = 1, MoneyNine = 2, GoldOne = 3, GoldNine = 4, Soul = 5 };

/// The kinds of a spin's prizes in a reply's `randomList` that are not props. Kinds 1 to 3 are props, and 8 to 10 are
/// heroes too. None is currency: the reply's `gold` and `money` tell what was charged.
enum class PrizeKind { HeroFragments = 4, Hero = 5, HighEquipment = 6, LowEquipment = 7, EquipFragments = 11 };

} // namespace qm
