/*
 * Turns colour texts into channel values and shades them. `colorOf` picks the text or its fallback
 * and hands it to `parse`, which peels off the adjustments from the end until a palette name or a
 * hex number is left. Mistakes are reported through the recipe that the text came from.
 */
#include "tools/assets/art/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qm::assets {
namespace {

struct NamedColor {
    std::string_view name;
    Rgba color;
};

constexpr NamedColor kPalette[] = {
    {"parchment", Rgba::hex(0xF0DFB8)},
    {"cream", Rgba::hex(0xFFF6DF)},
    {"sand", Rgba::hex(0xDCC08A)},
    {"wood", Rgba::hex(0x5C3A1E)},
    {"oak", Rgba::hex(0x9A6633)},
    {"dark", Rgba::hex(0x2C1B10)},
    {"ink", Rgba::hex(0x35180A)},
    {"brown", Rgba::hex(0x5A2408)},
    {"gold", Rgba::hex(0xF7B93A)},
    {"yellow", Rgba::hex(0xFFDD55)},
    {"silver", Rgba::hex(0xC3CAD4)},
    {"bronze", Rgba::hex(0xC27D45)},
    {"grey", Rgba::hex(0xB4B1AA)},
    {"green", Rgba::hex(0x5DB544)},
    {"blue", Rgba::hex(0x3F8CDE)},
    {"purple", Rgba::hex(0x9C58D8)},
    {"orange", Rgba::hex(0xF5922A)},
    {"red", Rgba::hex(0xD6432F)},
    {"crimson", Rgba::hex(0x8F2318)},
    {"pink", Rgba::hex(0xF27FA5)},
    {"teal", Rgba::hex(0x27A79A)},
    {"cyan", Rgba::hex(0x62D8F5)},
    {"navy", Rgba::hex(0x263A66)},
    {"slate", Rgba::hex(0x566173)},
    {"white", kWhite},
    {"black", kBlack},
    {"none", {0, 0, 0, 0}},
    {"grade0", Rgba::hex(0x7A624A)},
    {"grade1", Rgba::hex(0xB4B1AA)},
    {"grade2", Rgba::hex(0x5DB544)},
    {"grade3", Rgba::hex(0x3F8CDE)},
    {"grade4", Rgba::hex(0x9C58D8)},
    {"grade5", Rgba::hex(0xF5922A)},
};

// The number must take up the whole text, and a hex colour needs exactly six digits, so "#fff"
// fails.
unsigned digitsOf(std::string_view digits, int base, const Recipe& source) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.empty() || std::from_chars(digits.data(), end, value, base).ptr != end ||
        (base == 16 && digits.size() != 6))
        source.fail("\"" + source.text("") + "\" is no colour");
    return value;
}

// Splitting at the last sign makes adjustments apply from left to right: "gold+20/50" first parses
// "gold+20", which is gold made lighter by 0.2, and then halves its opacity. Amounts above 100
// percent count as 100.
Rgba parse(const std::string& text, const Recipe& source) {
    const auto sign = text.find_last_of("+-/");
    if (sign == std::string::npos)
        return text.starts_with('#') ? Rgba::hex(digitsOf(text.substr(1), 16, source))
                                     : choose(kPalette, Recipe(text).at(source)).color;
    const Rgba base = parse(text.substr(0, sign), source);
    const double amount = std::min(1.0, digitsOf(text.substr(sign + 1), 10, source) / 100.0);
    return text[sign] == '+' ? base.lighter(amount) : text[sign] == '-' ? base.darker(amount) : base.faded(amount);
}

} // namespace

Rgba Rgba::mixed(const Rgba& other, double share) const {
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
            std::lerp(a, other.a, share)};
}

Rgba Rgba::lighter(double amount) const {
    // Half of the way is more light of the same hue, the rest is white.
    const auto lift = [&](double channel, double white) {
        // The target is never below the channel itself, so a blue of 1 isn't pulled down to 0.93.
        // At the full amount, a red of 0.5 first grows to 0.85 and then goes nine tenths of the
        // way to 1, which gives 0.985.
        return std::lerp(std::min(1.0, channel * (1 + amount * 0.7)), std::max(white, channel),
                         amount * amount * 0.4 + amount * 0.5);
    };
    return {lift(r, 1), lift(g, 0.99), lift(b, 0.93), a};
}

// The strongest channel shrinks in proportion, and the others fall faster, which deepens the hue.
// By 0.5, (0.8, 0.4, 0) gets a richness of 2 and becomes (0.4, 0.1, 0). Equal channels stay equal,
// and the floor of 0.001 keeps black from dividing by zero.
Rgba Rgba::darker(double amount) const {
    const double top = std::max({r, g, b, 0.001});
    const double paleness = std::min({r, g, b}) / top;
    const double richness = 1 + amount * (2 + 3.5 * paleness);
    const auto sink = [&](double channel) { return top * (1 - amount) * std::pow(channel / top, richness); };
    return {sink(r), sink(g), sink(b), a};
}

Rgba named(std::string_view name) {
    return colorOf(Recipe(), name);
}

Rgba colorOf(const Recipe& text, std::string_view fallback) {
    return parse(fallback.empty() ? text.text() : text.text(fallback), text);
}

Rgba colorOf(const Recipe& text, const Rgba& fallback) {
    return text.present() ? colorOf(text) : fallback;
}

} // namespace qm::assets
