/*
 * Makes salted scrypt hashes of passwords, checks tries against them, and digests texts by
 * SHA-256. `of` and `matches` share `scrypt`, which takes the salt as its 32 hexadecimal digits
 * rather than the 16 raw bytes; changing that, or a cost figure, would leave the hashes already
 * kept without a match.
 */
#include "server/core/Password.h"

#include "platform/zq/Bytes.h"

#include <openssl/evp.h>

#include <cstdint>
#include <stdexcept>

namespace qm::server {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::uint64_t kCost = 1 << 15;
constexpr std::uint64_t kBlockSize = 8;
// scrypt needs a little over 128 * `kCost` * `kBlockSize` = 32 MiB here; with a limit below that,
// each hash would throw.
constexpr std::uint64_t kMaxMemory = 64 << 20;

std::string scrypt(std::string_view secret, std::string_view salt) {
    unsigned char hash[32];
    if (EVP_PBE_scrypt(secret.data(), secret.size(), reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                       kCost, kBlockSize, 1, kMaxMemory, hash, sizeof hash) != 1)
        throw std::runtime_error("cannot hash a password");
    return zq::toHex({reinterpret_cast<const char*>(hash), sizeof hash});
}

} // namespace

Password Password::of(std::string_view secret) {
    const std::string salt = zq::toHex(zq::randomBytes(kSaltBytes));
    return {salt, scrypt(secret, salt)};
}

std::string digestOf(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("cannot digest a text");
    return zq::toHex({reinterpret_cast<const char*>(digest), size});
}

bool Password::matches(std::string_view secret) const {
    const std::string tried = scrypt(secret, salt);
    return zq::sameBytes(tried, hash);
}

} // namespace qm::server
