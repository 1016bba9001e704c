/*
 * Turns bytes into hexadecimal text and back, and draws random bytes from OpenSSL. The functions
 * share no state. What toHex writes can be read back by fromHex, which takes upper-case digits as
 * well.
 */
#include "platform/native/zq/Bytes.h"

#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>

namespace qm::zq {

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits;
    digits.reserve(2 * bytes.size());
    for (const unsigned char byte : bytes) {
        digits += kDigits[byte >> 4];
        digits += kDigits[byte & 0xf];
    }
    return digits;
}

std::optional<std::string> fromHex(std::string_view digits) {
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        unsigned char byte = 0;
        // Both digits must be consumed: for "4g" the parse stops after the 4, the pointer falls
        // short, and the whole text is refused.
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system gives no random bytes");
    return bytes;
}

} // namespace qm::zq
