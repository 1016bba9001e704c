/*
 * Gives shared text colours names as compile-time constants, usable from any source that includes
 * the header. The numbers run red, green, blue, as GREEN and YELLOW show; GREEN2 is a much darker
 * green than GREEN.
 */
#pragma once

#include "platform/core/Geometry.h"

/// The named text colours. Most texts use FONT1.
namespace qm::COLOR {

inline constexpr Color FONT0{80, 25, 0};
inline constexpr Color FONT1{90, 24, 0};
inline constexpr Color FONT2{194, 0, 0};
inline constexpr Color FONT3{140, 103, 73};
inline constexpr Color FONT4{61, 16, 0};
inline constexpr Color FONT5{125, 85, 35};
inline constexpr Color FONT6{91, 58, 43};
inline constexpr Color FONT7{253, 228, 101};
inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color YELLOW{255, 255, 0};
inline constexpr Color GREEN{0, 255, 0};
inline constexpr Color GREEN2{9, 144, 15};
inline constexpr Color GRAY{153, 153, 153};

} // namespace qm::COLOR
