#pragma once

namespace qm {

/// The kinds of goods in a shop slot and in a prize cell. The shop's replies name them so.
enum class NodeType { Empty = 0, Card = 1, CardFragment = 2, Equipment = 3, Prop = 4, EquipFragment = 5 };

} // namespace qm
