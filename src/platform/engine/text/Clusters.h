#pragma once

#include <cstddef>
#include <string_view>

namespace qm {

/// Where the cluster of characters that starts at `begin` ends: the characters that show as one picture, which text is
/// measured, broken and drawn by. An emoji takes what joins it to one picture (a skin tone, a tag, a keycap, the joiner
/// and the emoji after it), two regional indicators make a flag, and any character takes the variation selectors after
/// it. Every other character stands alone. A cluster holds 16 characters at most: what follows starts the next.
std::size_t clusterEnd(std::u32string_view text, std::size_t begin);

/// Whether a character shows nothing by itself, as joiners, variation selectors and tags: where one begins a cluster,
/// with nothing before it to join, the cluster takes no room.
bool isInvisible(char32_t character);

/// Whether a cluster can show as an emoji, by a colour font that has it.
bool mayBeEmoji(std::u32string_view cluster);

/// Whether a cluster asks to be an emoji in colour, even where a face of text has its character: a character that is an
/// emoji unless told otherwise, or one with what joins it to an emoji, unless a selector asks for the text style.
bool asksForColour(std::u32string_view cluster);

} // namespace qm
