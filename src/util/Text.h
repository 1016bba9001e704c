#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The fields between the separators, empty ones included: an empty text gives one empty field. An empty separator
/// throws std::invalid_argument.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The fields as whole numbers; one that is not a number gives 0. An empty text gives none.
std::vector<int> splitInts(std::string_view text, std::string_view separator = ",");

std::string join(std::span<const int> numbers, std::string_view separator = ",");

/// Whether a comma list holds this id as a whole entry.
bool listHas(std::string_view list, int id);

/// Whether a list column holds nothing, which it says with "0" or an empty text.
bool isEmptyList(std::string_view list);

struct IdCount {
    int id = 0;
    int num = 0;

    bool operator==(const IdCount&) const = default;
};

/// The pairs of "id,count;id,count" whose id and count are both above 0. An entry without a count counts 1.
std::vector<IdCount> parseIdCounts(std::string_view list);

/// The point of "x,y"; absent without a comma.
std::optional<Vec2> parsePoint(std::string_view text);

/// "WHITE" or "YELLOW" in any letter case, or "red,green,blue". Anything else is black.
Color tocolor(std::string_view text);

/// The text without the blanks, tabs and line ends around it.
std::string trim(std::string_view text);
/// As trim, as a view into the text.
std::string_view trimmed(std::string_view text);

/// Only ASCII letters change.
std::string upper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// The number of characters, judged by their first bytes.
int utf8len(std::string_view text);

/// The room that a text takes, in Chinese characters; an ASCII character counts as half of one.
double textWeight(std::string_view text);
/// From 2 to 7 Chinese characters, or from 3 to 14 ASCII ones.
bool hasNicknameLength(std::string_view name);

/// With commas between the thousands. Negative numbers and those of 13 digits or more are written plainly.
std::string toformatNum(std::int64_t number);

/// A byte count as "1023B", "1.50KB" or "2.00MB".
std::string toNetSize(std::int64_t bytes);

} // namespace qm
