#pragma once

#include <string>
#include <string_view>

namespace qm {
namespace detail {

template <class Char>
std::basic_string<Char> repeated(std::basic_string_view<Char> piece, int times) {
    std::basic_string<Char> text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace detail

/// A piece of text `times` over, for the long runs that other players' texts may hold.
inline std::string repeated(std::string_view piece, int times) {
    return detail::repeated(piece, times);
}
inline std::u32string repeated(std::u32string_view piece, int times) {
    return detail::repeated(piece, times);
}

} // namespace qm
