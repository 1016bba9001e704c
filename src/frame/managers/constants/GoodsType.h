#pragma once

namespace qm {

/// The kinds of goods that a reward cell shows. Shops, drops and prizes number their kinds in their own ways.
enum class GOODS_TYPE { gold = 1, exp = 2, money = 3, prop = 4, equipment = 5, card = 6, fragment = 7, skill = 8 };

} // namespace qm
