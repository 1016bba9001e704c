#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace qm {

/// A value for formatText. It only views a text, so it must not outlive the call.
struct FormatArg {
    std::variant<std::int64_t, double, std::string_view> value;

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(double number) : value(number) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
};

std::string formatList(std::string_view format, std::initializer_list<FormatArg> values);

/// Fills a printf-style format, safely even when the format comes from data or a server. It knows %d %i %x %X %f %g
/// %e %s and %%, with flags, width and precision. A value is converted to what its directive asks for; a directive
/// that is unknown or has no value stays as it is written.
std::string formatText(std::string_view format, const auto&... values) {
    return formatList(format, {FormatArg(values)...});
}

} // namespace qm
