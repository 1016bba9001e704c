/*
 * Checks what a player types before it is used, and returns the text key of the first fault found,
 * or nothing if there is none.
 */
#include "game/views/layers/login/account/AccountChecks.h"

#include <algorithm>

namespace qm {
namespace {

constexpr std::size_t kShortestAccount = 5;
constexpr std::size_t kShortestPassword = 6;

// Knows ASCII only: the bytes of an accented or Chinese letter in UTF-8 all fail.
bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

} // namespace

std::optional<std::string_view> registrationFault(std::string_view account, std::string_view password,
                                                  std::string_view repeated) {
    // Sizes count bytes. The order decides which fault is reported: a short account hides a short
    // password.
    if (account.size() < kShortestAccount)
        return "char_zhang_hao_chang_du";
    if (!std::ranges::all_of(account, [](char c) { return isWordCharacter(c) || c == '@'; }))
        return "region.name.check";
    if (password.size() < kShortestPassword)
        return "char_mi_mao_chang_du";
    if (password != repeated)
        return "register.pwd.same";
    return std::nullopt;
}

std::optional<std::string_view> mailAddressFault(std::string_view address) {
    // Stays off both ends, so the neighbours exist: "a@b" passes at index 1, while "@b" and "a@"
    // fail. Writing `at + 1 < size` also keeps an empty address from wrapping below zero.
    for (std::size_t at = 1; at + 1 < address.size(); ++at) {
        if (address[at] == '@' && isWordCharacter(address[at - 1]) && isWordCharacter(address[at + 1]))
            return std::nullopt;
    }
    return "mail.format";
}

} // namespace qm
