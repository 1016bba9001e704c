#pragma once

namespace qm {

/// The sea's posts, numbered from 1.
inline constexpr int kSeaPosts = 15;
/// The least level of a hero who may put to sea, one's own or a hired one.
inline constexpr int kSeaLeastLevel = 20;
/// A hero's energy at sea once it is full.
inline constexpr int kSeaFullEnergy = 1000;

/// 0 locked, 1 open (the post to fight now), 2 passed.
enum class SeaPostStatus { Locked = 0, Open = 1, Passed = 2 };
/// 0 no box yet, 1 openable, 2 opened.
enum class SeaBoxState { None = 0, Openable = 1, Opened = 2 };

} // namespace qm
