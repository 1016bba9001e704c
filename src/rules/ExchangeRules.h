#pragma once

namespace qm {

/// The goods of the futures market, numbered from 1.
inline constexpr int kFuturesGoods = 4;
/// The most units of one good that one order of the exchange may buy, sell or invest.
inline constexpr int kMostExchangeUnits = 100000;

/// The kinds of goods that the exchange's shop sells.
enum class ExchangeGoodsType { Card = 1, CardFragment = 2, Equipment = 3, Prop = 4, EquipmentFragment = 5 };

} // namespace qm
