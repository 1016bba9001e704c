/*
 * Converts between text and numbers without throwing on malformed input: unreadable text counts as
 * 0. Parsing takes off the sign, reads the rest as unsigned and multiplies the two; conversions to
 * whole numbers share `roundTo`.
 */
#include "util/Numbers.h"

#include "util/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace qm {
namespace {

/// Drops a leading sign from the text and gives it as a factor.
double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

/// The whole text as an unsigned number in the given base or notation, else 0.
template <class Number>
double readUnsigned(std::string_view text, auto notation) {
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, notation);
    const auto result = static_cast<double>(number);
    // The whole text must be used up, so "12abc" gives 0. Requiring a positive result also turns
    // away a second minus, as in "--5", which the floating-point parser would accept; the finite
    // check stops "inf" and "nan".
    return error == std::errc() && stop == end && std::isfinite(result) && result > 0 ? result : 0;
}

template <class Whole>
Whole roundTo(double number) {
    using Limits = std::numeric_limits<Whole>;
    // Halves go up: 2.5 gives 3 and -2.5 gives -2. The limits are checked before the cast, because
    // casting a double that the type cannot hold is undefined.
    const double rounded = std::floor(number + 0.5);
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return rounded <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Whole>(rounded);
}

} // namespace

double tonum(std::string_view text) {
    text = trimmed(text);
    const double sign = takeSign(text);
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // `std::from_chars` does not accept the prefix itself, so it is cut off: "-0x1F" gives
        // -31.
        return sign * readUnsigned<std::uint64_t>(text.substr(2), 16);
    }
    return sign * readUnsigned<double>(text, std::chars_format::general);
}

double tonum(std::string_view text, int base) {
    text = trimmed(text);
    const double sign = takeSign(text);
    return base >= 2 && base <= 36 ? sign * readUnsigned<std::uint64_t>(text, base) : 0;
}

int toint(double number) {
    return roundTo<int>(number);
}

int toint(std::string_view text) {
    return toint(tonum(text));
}

Amount toAmount(double number) {
    return roundTo<Amount>(number);
}

double floorMod(double dividend, double divisor) {
    // The result takes the divisor's sign, unlike that of `std::fmod`: -1 and 3600 give 3599.
    return dividend - std::floor(dividend / divisor) * divisor;
}

double percentOf(double part, double whole) {
    return whole == 0 ? 0 : part / whole * 100;
}

std::string numberText(double number) {
    // Adding 0 turns a negative zero into a plain one.
    return fmt::format("{:.14g}", number + 0.0);
}

} // namespace qm
