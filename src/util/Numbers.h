#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

/// A sum of coins, premium money or exp.
using Amount = std::int64_t;

/// The number that the text spells (decimal, or hexadecimal after "0x"; blanks around it are allowed), else 0.
double tonum(std::string_view text);
/// The whole number that the text spells in a base from 2 to 36, else 0.
double tonum(std::string_view text, int base);

/// The nearest whole number, halves going up. What is out of range gives the nearest limit, and NaN gives 0.
int toint(double number);
int toint(std::string_view text);
/// As toint, with the range of an amount.
Amount toAmount(double number);

/// The remainder with the sign of the divisor.
double floorMod(double dividend, double divisor);

/// How many per cent `part` is of `whole`; 0 of nothing.
double percentOf(double part, double whole);

/// A real as the player sees it: up to 14 significant digits and no trailing zeros.
std::string numberText(double number);

} // namespace qm
