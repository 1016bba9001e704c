#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace qm {

class JsonWriter;

/// Thrown for text that is not JSON, and for a value that is required but absent or of the wrong kind.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

struct FieldProbe {
    FieldProbe& operator()(std::string_view, auto&);
};

/// A struct that names its members once, for both reading and writing:
/// `void fields(auto& field) { field("id", id)("name", name); }`.
template <class T>
concept Record = requires(T& record, FieldProbe& probe) {
    record.fields(probe);
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept List = std::ranges::range<const T> && !Map<T> && !std::convertible_to<const T&, std::string_view>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

/// A smart pointer, which converts as what it points to.
template <class T>
concept Owning = requires(const T& pointer) {
    typename T::element_type;
    *pointer;
    static_cast<bool>(pointer);
};

/// A record that is sent as a positional row: `Value toRow() const`.
template <class T>
concept Rowed = requires(const T& record) {
    record.toRow();
};

} // namespace detail

/// A JSON value: the loose data at the edge of the program (requests, replies, settings files).
///
/// Reading is forgiving and never goes out of range. What is not there is *absent* (null), and so is every member of
/// it; a number that came as text is a number.
///
///     int64_t gold = reply["account"]["gold"].toInt64();      // 0 when absent
///     std::optional<int> money = reply["money"].get<int>();   // tells absent from 0
///     int id = reply.require<int>("id");                      // throws ValueError
///     for (const Value& row : reply["cards"].items()) { use(row.column(1).toInt(), row.column(2).toString()); }
///
///     Value request{{"cardId", 7}, {"ids", std::vector{1, 2}}, {"row", Value::row(1, "name", 2.5)}};
///
/// Numbers, enums, texts, optionals, lists, maps and records (see `detail::Record`) convert both ways; smart pointers
/// and records with a `toRow` convert to a value.
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::nullopt_t) {}
    Value(std::same_as<bool> auto flag) : data_(flag) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(Array items) : data_(std::move(items)) {}
    Value(Object members) : data_(std::move(members)) {}
    /// An object. Use `row` or a vector for an array.
    Value(std::initializer_list<std::pair<const std::string, Value>> members);

    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T> Value(T number)
        : data_(static_cast<std::int64_t>(number)) {}

    template <std::floating_point T>
    Value(T number) : Value(fromReal(static_cast<double>(number))) {}

    template <detail::Optional T>
    Value(const T& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    template <detail::Owning T>
    Value(const T& pointer) : Value(pointer ? Value(*pointer) : Value()) {}

    template <class T>
    requires detail::Rowed<T> &&(!detail::Record<T>)Value(const T& record) : Value(record.toRow()) {}

    template <detail::List T>
    Value(const T& list) : data_(Array{}) {
        for (const auto& item : list) {
            push(item);
        }
    }

    template <detail::Map T>
    Value(const T& map) : data_(Object{}) {
        for (const auto& [key, member] : map) {
            set(Value(key).toString(), member);
        }
    }

    template <detail::Record T>
    Value(const T& record) : data_(Object{}) {
        FieldWriter writer{*this};
        const_cast<T&>(record).fields(writer); // One list of fields serves both ways; the writer only reads them.
    }

    static Value object() { return Object{}; }
    static Value array() { return Array{}; }

    /// A positional row: an array of the given cells.
    template <class... Cells>
    static Value row(const Cells&... cells) {
        Value result = array();
        (result.push(Value(cells)), ...);
        return result;
    }

    /// Throws ValueError when the text is not JSON or is nested absurdly deep.
    static Value parse(std::string_view json);
    static std::optional<Value> tryParse(std::string_view json);
    /// The one item that a writer holds, such as a fight's log, carried in a larger value and written out as it stands:
    /// not read into values and written again. Throws ValueError when the writer holds no item or more than one.
    /// Nothing can be read from it; it is there (`has`), but of no kind, and equals only the same text.
    static Value verbatim(JsonWriter json);
    /// One line of JSON, members in key order. Bytes that are not UTF-8 are replaced.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isArray() const { return std::holds_alternative<Array>(data_); }
    bool isObject() const { return std::holds_alternative<Object>(data_); }

    /// The member of an object; absent when there is none.
    const Value& operator[](std::string_view key) const;
    /// The cell of a positional row, counted from 1; absent when there is none.
    const Value& column(int position) const;
    /// Whether the member is there and not null.
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    /// The items of an array; none for anything else.
    const Array& items() const;
    /// The members of an object; none for anything else.
    const Object& members() const;
    /// The number of items or members.
    int size() const { return static_cast<int>(items().size() + members().size()); }
    bool empty() const { return size() == 0; }

    /// The value as a `T`, or nothing when it is absent, of another kind or out of `T`'s range. A real read as an
    /// integer is rounded, halves up. The items of a list or map that cannot be read become `{}`.
    template <class T>
    std::optional<T> get() const;

    template <class T>
    T as(T fallback = {}) const {
        return get<T>().value_or(std::move(fallback));
    }

    int toInt(int fallback = 0) const;
    std::int64_t toInt64(std::int64_t fallback = 0) const;
    double toDouble(double fallback = 0) const;
    /// A boolean, or a number other than 0.
    bool toBool(bool fallback = false) const;
    /// A text, or a number as text.
    std::string toString(std::string fallback = {}) const;

    /// Stores the value in `target` when it can be read as one; otherwise `target` keeps what it has.
    template <class T>
    void readInto(T& target) const {
        if (auto value = get<T>()) {
            target = std::move(*value);
        }
    }

    /// The member as a `T`. Throws ValueError, naming it, when it cannot be read.
    template <class T>
    T require(std::string_view key) const {
        auto value = (*this)[key].template get<T>();
        return value ? std::move(*value) : throw ValueError("missing or malformed field " + std::string(key));
    }

    /// The member as a `T`, or nothing when it is absent. Throws ValueError, naming it, when it is there but cannot be
    /// read.
    template <class T>
    std::optional<T> maybe(std::string_view key) const {
        return has(key) ? std::optional<T>(require<T>(key)) : std::nullopt;
    }
    /// The member, which must be a list, be it an empty one. Throws ValueError, naming it, when it is not.
    const Value& requireList(std::string_view key) const;
    /// The cell (from 1) as a `T`. Throws ValueError, naming it, when it cannot be read.
    template <class T>
    T require(int position) const {
        auto value = column(position).template get<T>();
        return value ? std::move(*value) : throw ValueError("missing or malformed cell " + std::to_string(position));
    }

    /// Sets a member. Anything that is not an object becomes one first.
    Value& set(std::string_view key, Value member);
    /// Sets every member that `other` has.
    Value& merge(const Value& other);
    /// The member for changing in place, made if need be.
    Value& edit(std::string_view key);
    void erase(std::string_view key);
    /// Appends an item. Anything that is not an array becomes one first.
    Value& push(Value item);

    bool operator==(const Value& other) const;
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    struct FieldWriter {
        Value& object;
        FieldWriter& operator()(std::string_view key, const auto& member) {
            if (Value value(member); !value.isNull()) {
                object.set(key, std::move(value));
            }
            return *this;
        }
    };

    struct FieldReader {
        const Value& object;
        FieldReader& operator()(std::string_view key, auto& member) {
            object[key].readInto(member);
            return *this;
        }
    };

    /// See `verbatim`.
    struct Verbatim {
        std::string json;
        bool operator==(const Verbatim&) const = default;
    };

    static Value fromReal(double number);
    void write(std::string& out) const;
    std::optional<bool> boolean() const;
    std::optional<std::int64_t> integer() const;
    std::optional<double> real() const;
    std::optional<std::string> text() const;

    template <class T>
    std::optional<T> collection() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, Verbatim> data_;
};

template <class T>
std::optional<T> Value::get() const {
    if constexpr (std::same_as<T, Value>) {
        return isNull() ? std::optional<T>() : std::optional<T>(std::in_place, *this);
    } else if constexpr (std::same_as<T, bool>) {
        return boolean();
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = get<std::underlying_type_t<T>>();
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::integral<T>) {
        const auto number = integer();
        return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::floating_point<T>) {
        const auto number = real();
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::same_as<T, std::string>) {
        return text();
    } else if constexpr (detail::Optional<T>) {
        T inner = get<typename T::value_type>();
        return inner ? std::optional<T>(std::in_place, std::move(inner)) : std::optional<T>();
    } else {
        return collection<T>();
    }
}

template <class T>
std::optional<T> Value::collection() const {
    if (detail::Record<T> || detail::Map<T> ? !isObject() : !isArray()) {
        return std::nullopt;
    }
    T result{};
    if constexpr (detail::Record<T>) {
        FieldReader reader{*this};
        result.fields(reader);
    } else if constexpr (detail::Map<T>) {
        for (const auto& [name, member] : members()) {
            if (auto key = Value(name).template get<typename T::key_type>()) {
                member.readInto(result[*key]);
            }
        }
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        int position = 0;
        for (auto& cell : result) {
            column(++position).readInto(cell);
        }
    } else {
        for (const Value& item : items()) {
            result.insert(result.end(), item.as<typename T::value_type>());
        }
    }
    return result;
}

} // namespace qm
