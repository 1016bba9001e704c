#pragma once

namespace qm {

/// The single spins of the coin machine that are free each day.
inline constexpr int kFreeGoldSpins = 5;
/// The seconds from a free single spin to the next one of the same machine.
inline constexpr int kGoldFreeInterval = 600;
inline constexpr int kMoneyFreeInterval = 165600;

/// The rows of `tbl_b_tiger_param`: what a spin costs, by machine and count.
enum class TigerPrice { MoneyOne = 1, MoneyNine = 2, GoldOne = 3, GoldNine = 4, Soul = 5 };

} // namespace qm
