#pragma once

#include <optional>
#include <string_view>

namespace qm {

// What the account forms check before they send anything. Each gives the text key of the first fault, or nothing.

std::optional<std::string_view> registrationFault(std::string_view account, std::string_view password,
                                                  std::string_view repeated);
std::optional<std::string_view> mailAddressFault(std::string_view address);

} // namespace qm
