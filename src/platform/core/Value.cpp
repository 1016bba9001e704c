/*
 * Turns JSON text into a tree of values, reads and edits that tree, and writes it back. Parsing
 * measures the nesting first, lets the library build its own tree and then copies that tree node
 * by node. Lookups that fail return references to shared empty constants, so a chain of them runs
 * on without checks. The typed getters go through `boolean`, `integer`, `real` and `text`, which
 * give nothing when a value can't be read that way, and the caller's fallback steps in.
 */
#include "platform/core/Value.h"

#include "platform/core/JsonWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <iterator>
#include <ostream>
#include <utility>

namespace qm {
namespace {

using Json = nlohmann::json;

// `fromJson` and `write` call themselves once per level, so for parsed text this also bounds their
// use of the stack. The 64th open bracket passes, the 65th is refused.
constexpr int kMaxDepth = 64;
/// 2 to the 63rd: the first real that no 64-bit integer holds.
constexpr double kIntegerLimit = 9223372036854775808.0;

// Lookups return these by reference, so they must outlive the call. Looking up a member of
// `kAbsent` gives `kAbsent` again.
const Value kAbsent;
const Value::Array kNoItems;
const Value::Object kNoMembers;

/// Whether arrays and objects nest deeper than `kMaxDepth`. It reads the text once and keeps nothing, so that a run
/// of brackets is turned away before the parser builds anything for it.
bool nestsTooDeeply(std::string_view json) {
    // Kinds of bracket are not told apart: a mismatch such as `[}` is left for the parser to
    // refuse.
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (inString) {
            // Skips the escaped character, so that `\"` doesn't end the string and a bracket after
            // it isn't counted. A backslash at the very end steps past the text, and the loop test
            // stops there.
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Value fromJson(const Json& json) {
    Value result;
    switch (json.type()) {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return json.get<std::int64_t>();
    // The library reads whole numbers without a minus sign as unsigned. 9223372036854775807 still
    // becomes an integer; one more no longer fits and becomes a real.
    case Json::value_t::number_unsigned:
        return std::in_range<std::int64_t>(json.get<std::uint64_t>()) ? Value(json.get<std::int64_t>())
                                                                      : Value(json.get<double>());
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return json.get_ref<const std::string&>();
    case Json::value_t::array:
        result = Value::array();
        for (const Json& item : json) {
            result.push(fromJson(item));
        }
        return result;
    case Json::value_t::object:
        result = Value::object();
        for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
            result.set(key, fromJson(member));
        }
        return result;
    default:
        return result;
    }
}

/// The number that fills the whole text, blanks around it aside.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    // `from_chars` skips no leading blanks, so they are trimmed here. " 12 " gives 12, while "12a"
    // gives nothing because reading stops before the end.
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    Number number{};
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// The lower limit is itself a 64-bit integer and the upper one isn't, hence the half-open range.
// NaN fails both tests. Converting a real outside the range would be undefined, so this comes
// before the cast.
bool fitsInteger(double whole) {
    return whole >= -kIntegerLimit && whole < kIntegerLimit;
}

} // namespace

Value::Value(std::initializer_list<std::pair<const std::string, Value>> members) : data_(Object(members)) {}

Value Value::fromReal(double number) {
    // A whole real is held as an integer, so that 3.0 is written as 3 and equals 3. JSON has no infinities.
    Value result;
    // NaN differs from its own floor and infinity fails the range, so both stay null. A whole
    // number like 1e300 is too large for an integer and stays a real.
    if (number == std::floor(number) && fitsInteger(number)) {
        result.data_ = static_cast<std::int64_t>(number);
    } else if (std::isfinite(number)) {
        result.data_ = number;
    }
    return result;
}

Value Value::parse(std::string_view json) {
    if (nestsTooDeeply(json))
        throw ValueError(fmt::format("{} bytes of text nest deeper than {}", json.size(), kMaxDepth));
    // The last argument turns exceptions off: bad text comes back as a discarded value instead.
    const Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        // The text stays out of the message: it may hold a secret, and errors are logged.
        throw ValueError(fmt::format("{} bytes of text are not JSON", json.size()));
    }
    return fromJson(parsed);
}

std::optional<Value> Value::tryParse(std::string_view json) {
    try {
        return parse(json);
    } catch (const ValueError&) {
        return std::nullopt;
    }
}

Value Value::verbatim(JsonWriter json) {
    if (json.count() != 1)
        throw ValueError(fmt::format("a JSON writer holds {} items, not one value", json.count()));
    Value result;
    result.data_ = Verbatim{json.take()};
    return result;
}

std::string Value::dump() const {
    std::string out;
    write(out);
    return out;
}

// Appends to the caller's string and calls itself for items and members, so the whole tree grows
// in one buffer.
void Value::write(std::string& out) const {
    // Texts and reals are written by the parser's library, as they always were; the rest here, so that a verbatim
    // text goes out as it came.
    const auto writeText = [&](const std::string& text) {
        // The library's default is to throw on bytes that are not UTF-8; `replace` writes U+FFFD
        // for them.
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    if (const auto* members = std::get_if<Object>(&data_)) {
        out += '{';
        // The separator is empty for the first member and a comma from then on.
        for (const char* comma = ""; const auto& [key, member] : *members) {
            out += std::exchange(comma, ",");
            writeText(key);
            out += ':';
            member.write(out);
        }
        out += '}';
    } else if (const auto* items = std::get_if<Array>(&data_)) {
        out += '[';
        for (const char* comma = ""; const Value& item : *items) {
            out += std::exchange(comma, ",");
            item.write(out);
        }
        out += ']';
    } else if (const auto* verbatim = std::get_if<Verbatim>(&data_)) {
        out += verbatim->json;
    } else if (const auto* text = std::get_if<std::string>(&data_)) {
        writeText(*text);
    } else if (const auto* integer = std::get_if<std::int64_t>(&data_)) {
        fmt::format_to(std::back_inserter(out), "{}", *integer);
    } else if (const auto* real = std::get_if<double>(&data_)) {
        out += Json(*real).dump();
    } else if (const auto* flag = std::get_if<bool>(&data_)) {
        out += *flag ? "true" : "false";
    } else {
        out += "null";
    }
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = members().find(key);
    return found == members().end() ? kAbsent : found->second;
}

// The comparison is made without turning `position` unsigned. With three items, 1 to 3 are found,
// and 0 and 4 are absent.
const Value& Value::column(int position) const {
    const bool inside = position >= 1 && std::cmp_less_equal(position, items().size());
    return inside ? items()[static_cast<std::size_t>(position - 1)] : kAbsent;
}

const Value& Value::requireList(std::string_view key) const {
    const Value& list = (*this)[key];
    return list.isArray() ? list : throw ValueError("missing or malformed list " + std::string(key));
}

const Value::Array& Value::items() const {
    return isArray() ? std::get<Array>(data_) : kNoItems;
}

const Value::Object& Value::members() const {
    return isObject() ? std::get<Object>(data_) : kNoMembers;
}

// A number outside `int`, such as 3000000000, gives the fallback and is not cut down.
int Value::toInt(int fallback) const {
    return as(fallback);
}

std::int64_t Value::toInt64(std::int64_t fallback) const {
    return as(fallback);
}

double Value::toDouble(double fallback) const {
    return as(fallback);
}

bool Value::toBool(bool fallback) const {
    return as(fallback);
}

std::string Value::toString(std::string fallback) const {
    return as(std::move(fallback));
}

Value& Value::set(std::string_view key, Value member) {
    edit(key) = std::move(member);
    return *this;
}

// A member that both have is replaced whole, not merged in depth, and a null replaces too. If
// `other` isn't an object, nothing changes.
Value& Value::merge(const Value& other) {
    for (const auto& [key, member] : other.members()) {
        set(key, member);
    }
    return *this;
}

// Whatever a non-object held is lost. A new member starts as null. The reference stays good while
// other members are added, because map nodes don't move.
Value& Value::edit(std::string_view key) {
    if (!isObject()) {
        data_ = Object{};
    }
    return std::get<Object>(data_)[std::string(key)];
}

void Value::erase(std::string_view key) {
    if (auto* object = std::get_if<Object>(&data_)) {
        object->erase(std::string(key));
    }
}

// Appending may move the array's storage, so references to earlier items don't outlast it.
Value& Value::push(Value item) {
    if (!isArray()) {
        data_ = Array{};
    }
    std::get<Array>(data_).push_back(std::move(item));
    return *this;
}

// Kinds must match: the text "3" doesn't equal the number 3.
bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << value.dump();
}

// Text counts only if it is a number: "0" is false, "2" is true and "true" gives nothing.
std::optional<bool> Value::boolean() const {
    if (isBool()) {
        return std::get<bool>(data_);
    }
    const auto number = real();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::int64_t> Value::integer() const {
    if (isInteger()) {
        return std::get<std::int64_t>(data_);
    }
    // Tried before the way through `real`, since a double would turn "9007199254740993" into
    // 9007199254740992.
    if (const auto exact = isString() ? parseNumber<std::int64_t>(std::get<std::string>(data_)) : std::nullopt) {
        return exact;
    }
    const auto number = real();
    // 2.5 becomes 3 and -2.5 becomes -2. The rounded number is tested, as it is the one that gets
    // cast.
    if (!number || !fitsInteger(std::floor(*number + 0.5))) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::floor(*number + 0.5));
}

std::optional<double> Value::real() const {
    if (isNumber()) {
        return isInteger() ? static_cast<double>(std::get<std::int64_t>(data_)) : std::get<double>(data_);
    }
    const auto number = isString() ? parseNumber<double>(std::get<std::string>(data_)) : std::nullopt;
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::string> Value::text() const {
    if (isString()) {
        return std::get<std::string>(data_);
    }
    if (isNumber()) {
        // Fourteen significant digits hide binary noise: 0.1 + 0.2 reads as "0.3".
        return isInteger() ? std::to_string(toInt64()) : fmt::format("{:.14g}", toDouble());
    }
    return std::nullopt;
}

} // namespace qm
