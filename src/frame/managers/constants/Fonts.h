#pragma once

/// The two TrueType fonts, by path under the asset root.
namespace qm::FONT {

inline constexpr char HEI[] = "fonts/FZLTZH_GBK.TTF";
inline constexpr char TE_HEI[] = "fonts/FZLTTHJW.TTF";

} // namespace qm::FONT
