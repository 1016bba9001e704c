/*
 * Expands a printf-style format by checking each directive before the fmt library sees it.
 * `formatList` copies plain text, lets `directiveLength` measure what follows a percent sign, and
 * passes accepted directives to `fill`, which converts the value to the kind that the directive's
 * last letter asks for.
 */
#include "util/Format.h"

#include "util/Numbers.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr std::string_view kDigits = "0123456789";

/// The length of the directive with which the text begins, or 0 if it is not one of ours. Width and precision have at
/// most two digits, so that no format can ask for a huge text.
std::size_t directiveLength(std::string_view text) {
    std::size_t at = 1;
    const auto take = [&](std::string_view allowed, std::size_t most) {
        // When all the remaining characters are allowed, the search gives `npos`, which the inner
        // `min` turns into the end of the text. "%-08.3f" measures 7, while "%123d" measures 0:
        // the width takes only "12", and "3" is no conversion letter.
        const std::size_t taken = std::min(std::min(text.find_first_not_of(allowed, at), text.size()) - at, most);
        at += taken;
        return taken > 0;
    };
    take("-+0#", 4);
    take(kDigits, 2);
    if (take(".", 1)) {
        take(kDigits, 2);
    }
    return take("dixXfges", 1) ? at : 0;
}

double asReal(const FormatArg& arg) {
    if (const auto* text = std::get_if<std::string_view>(&arg.value)) {
        return tonum(*text);
    }
    const auto* whole = std::get_if<std::int64_t>(&arg.value);
    return whole ? static_cast<double>(*whole) : std::get<double>(arg.value);
}

std::int64_t asWhole(const FormatArg& arg) {
    const auto* whole = std::get_if<std::int64_t>(&arg.value);
    // A whole number passes through without becoming a double, which would lose digits above 2^53.
    // Others are cut towards zero first, because `toAmount` rounds: 2.9 gives 2, not 3.
    return whole ? *whole : toAmount(std::trunc(asReal(arg)));
}

std::string asText(const FormatArg& arg) {
    if (const auto* text = std::get_if<std::string_view>(&arg.value)) {
        return std::string(*text);
    }
    const auto* whole = std::get_if<std::int64_t>(&arg.value);
    return whole ? std::to_string(*whole) : numberText(std::get<double>(arg.value));
}

std::string fill(std::string directive, const FormatArg& arg) {
    switch (directive.back()) {
    case 's':
        // The flags of numbers mean nothing to a text.
        std::erase_if(directive, [](char flag) { return flag == '+' || flag == '#'; });
        return fmt::sprintf(directive, asText(arg));
    case 'f':
    case 'g':
    case 'e':
        return fmt::sprintf(directive, asReal(arg));
    default:
        // The argument has 64 bits, so the directive must say so: "%5d" becomes "%5lld".
        return fmt::sprintf(directive.insert(directive.size() - 1, "ll"), asWhole(arg));
    }
}

} // namespace

std::string formatList(std::string_view format, std::initializer_list<FormatArg> values) {
    std::string text;
    const FormatArg* next = values.begin();
    for (auto at = format.find('%'); at != std::string_view::npos; at = format.find('%')) {
        text += format.substr(0, at);
        format.remove_prefix(at);
        // Once the values run out, the length is 0 and directives are copied as text. With the
        // single value 5, "%d%% of %q" gives "5% of %q".
        const std::size_t length = next == values.end() ? 0 : directiveLength(format);
        if (length > 0) {
            text += fill(std::string(format.substr(0, length)), *next++);
            format.remove_prefix(length);
        } else {
            text += '%';
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return text += format;
}

} // namespace qm
