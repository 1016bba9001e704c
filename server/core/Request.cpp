/*
 * Reads the fields of a request as checked numbers, texts and lists, and refuses the request at
 * the first bad one. List readers go through `text` or `string` to `numbersOf`, whose entries meet
 * the same `within` as a single number.
 */
#include "server/core/Request.h"

#include "platform/core/Utf8.h"
#include "platform/zq/Bytes.h"
#include "util/Text.h"

#include <algorithm>

namespace qm::server {
namespace {

constexpr int kLongestList = 1 << 16;
constexpr std::size_t kSessionIdBytes = 16;

int within(const Value& number, int least, int most) {
    const auto whole = number.get<int>();
    require(whole && *whole == number.toDouble() && *whole >= least && *whole <= most);
    return *whole;
}

std::vector<int> numbersOf(std::string_view list, int least, int most) {
    std::vector<int> numbers;
    if (!list.empty()) {
        for (const std::string& entry : split(list, ","))
            numbers.push_back(within(entry, least, most));
    }
    return numbers;
}

} // namespace

Player Request::player() {
    require(memberId_ != 0);
    return {*this, memberId_};
}

int Request::integer(std::string_view key, int least, int most) const {
    return within(fields[key], least, most);
}

// An absent field passes as 0, but one that is there must be 0 or 1: a 2 is refused, not taken as
// true.
bool Request::flag(std::string_view key) const {
    return fields.has(key) && integer(key, 0, 1) == 1;
}

std::string Request::text(std::string_view key, int longest) const {
    const auto value = fields[key].get<std::string>();
    // As signed chars, the bytes of Chinese text, from 0x80 up, would be less than a space and be
    // refused.
    require(value && std::ranges::none_of(*value, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; }));
    require(std::cmp_less_equal(utf8::length(*value), longest), "输入的内容太长");
    return *value;
}

std::vector<int> Request::integers(std::string_view key, int least, int most) const {
    return numbersOf(text(key, kLongestList), least, most);
}

int Request::number(std::string_view key, int least, int most) const {
    require(fields[key].isNumber());
    return integer(key, least, most);
}

std::string Request::string(std::string_view key, int longest) const {
    require(fields[key].isString());
    return text(key, longest);
}

std::vector<int> Request::numberList(std::string_view key, int least, int most) const {
    return numbersOf(string(key, kLongestList), least, most);
}

std::vector<std::vector<int>> Request::rows(std::string_view key, int width) const {
    std::string list = text(key, kLongestList);
    if (list.ends_with(';'))
        list.pop_back();
    std::vector<std::vector<int>> result;
    for (const std::string& row : split(list, ";")) {
        result.push_back(numbersOf(row, 0, INT_MAX));
        // With a `width` of 2, "1,2;3,4;" gives {1, 2} and {3, 4}, while "1,2;3" is refused at its
        // second row.
        require(std::ssize(result.back()) == width);
    }
    return result;
}

// Sets the member at once, so that `player` works in the rest of this request; the session itself
// is only noted in `login_`.
std::string Request::logIn(int memberId) {
    memberId_ = memberId;
    login_ = {memberId, zq::toHex(zq::randomBytes(kSessionIdBytes))};
    return login_->sessionId;
}

} // namespace qm::server
