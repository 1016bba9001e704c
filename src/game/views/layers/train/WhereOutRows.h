#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

/// The pitch of the rows of `addWhereOutRows`.
inline constexpr double kWhereOutRowHeight = 45;
/// Adds the places where something drops, as rows that lead there, hanging from `top`. They scroll when there are more
/// than `rowsInView`.
Node& addWhereOutRows(Node& parent, std::string_view whereOut, Vec2 top, double rowsInView);

} // namespace qm
