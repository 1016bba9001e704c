/*
 * Converts bytes to hexadecimal and back, draws random bytes, and signs and checks tickets. A
 * ticket is the account, a dot and the HMAC-SHA256 of the account in hexadecimal, so the account
 * stays readable in it. signTicket and readTicket get the signature from one helper and must be
 * given the same key.
 */
#include "platform/zq/Bytes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>

namespace qm::zq {

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits;
    digits.reserve(2 * bytes.size());
    for (const unsigned char byte : bytes) {
        // The high half goes first: the byte 0x2f gives "2f".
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

bool sameBytes(std::string_view one, std::string_view other) {
    // The sizes are compared first because CRYPTO_memcmp reads the same count of bytes from both
    // texts.
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

namespace {

constexpr char kTicketMark = '.';

std::string signature(std::string_view key, std::string_view account) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty key throws before HMAC is called. readTicket tests for it beforehand, and so
    // returns nothing instead of throwing.
    if (key.empty() || !HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                             reinterpret_cast<const unsigned char*>(account.data()), account.size(), digest, &length))
        throw std::runtime_error("cannot sign a ticket");
    return toHex({reinterpret_cast<const char*>(digest), length});
}

} // namespace

std::string signTicket(std::string_view key, std::string_view account) {
    return std::string(account) + kTicketMark + signature(key, account);
}

std::optional<std::string> readTicket(std::string_view key, std::string_view ticket) {
    // The last dot divides the two parts, since an account may hold dots but hexadecimal digits
    // can't: in "a.b.9f" the account is "a.b".
    const auto mark = ticket.rfind(kTicketMark);
    if (key.empty() || mark == ticket.npos)
        return std::nullopt;
    const std::string_view account = ticket.substr(0, mark);
    if (!sameBytes(ticket.substr(mark + 1), signature(key, account)))
        return std::nullopt;
    return std::string(account);
}

} // namespace qm::zq
