#include "util/Text.h"

#include "util/Colors.h"
#include "util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace qm {
namespace {

void forEachField(std::string_view text, std::string_view separator, auto&& visit) {
    if (separator.empty()) {
        throw std::invalid_argument("cannot split at an empty separator");
    }
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        visit(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    visit(text);
}

char upperLetter(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    forEachField(text, separator, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

std::vector<int> splitInts(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    if (!text.empty()) {
        forEachField(text, separator, [&](std::string_view field) { numbers.push_back(toint(field)); });
    }
    return numbers;
}

std::string join(std::span<const int> numbers, std::string_view separator) {
    return fmt::format("{}", fmt::join(numbers, separator));
}

bool listHas(std::string_view list, int id) {
    bool found = false;
    forEachField(list, ",", [&](std::string_view field) { found = found || (!field.empty() && toint(field) == id); });
    return found;
}

bool isEmptyList(std::string_view list) {
    return list.empty() || list == "0";
}

std::vector<IdCount> parseIdCounts(std::string_view list) {
    std::vector<IdCount> pairs;
    forEachField(list, ";", [&](std::string_view entry) {
        const std::vector<int> parts = splitInts(entry);
        // An entry that names only its id, as a hero card often does, is one of it.
        const int count = parts.size() == 1 ? 1 : parts.size() >= 2 ? parts[1] : 0;
        if (!parts.empty() && parts[0] > 0 && count > 0) {
            pairs.push_back({parts[0], count});
        }
    });
    return pairs;
}

std::optional<Vec2> parsePoint(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(comma + 1);
    return Vec2{tonum(text.substr(0, comma)), tonum(rest.substr(0, rest.find(',')))};
}

Color tocolor(std::string_view text) {
    if (equalsIgnoringCase(text, "WHITE")) {
        return COLOR::WHITE;
    }
    if (equalsIgnoringCase(text, "YELLOW")) {
        return COLOR::YELLOW;
    }
    const std::vector<int> parts = splitInts(text);
    return parts.size() == 3 ? Color(parts[0], parts[1], parts[2]) : COLOR::BLACK;
}

std::string trim(std::string_view text) {
    return std::string(trimmed(text));
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upperLetter);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, upperLetter, upperLetter);
}

int utf8len(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        at += static_cast<std::size_t>(std::clamp(std::countl_one(static_cast<unsigned char>(text[at])), 1, 6));
    }
    return count;
}

double textWeight(std::string_view text) {
    double weight = 0;
    for (const unsigned char byte : text) {
        weight += byte < 128 ? 0.5 : 0.33333;
    }
    return weight;
}

bool hasNicknameLength(std::string_view name) {
    const double weight = textWeight(name);
    return weight > 1 && weight <= 7;
}

std::string toformatNum(std::int64_t number) {
    std::string digits = std::to_string(number);
    if (number >= 0 && number < 1'000'000'000'000) {
        for (auto end = digits.size(); end > 3; end -= 3) {
            digits.insert(end - 3, 1, ',');
        }
    }
    return digits;
}

std::string toNetSize(std::int64_t bytes) {
    constexpr double kKilo = 1024;
    const auto size = static_cast<double>(bytes);
    if (size < kKilo) {
        return fmt::format("{}B", bytes);
    }
    return size < kKilo * kKilo ? fmt::format("{:.2f}KB", size / kKilo) : fmt::format("{:.2f}MB", size / kKilo / kKilo);
}

} // namespace qm
