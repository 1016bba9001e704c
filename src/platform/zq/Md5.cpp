/*
 * Both functions take the whole input in memory and digest it in one OpenSSL call, so `getFile`
 * holds the entire file while it works.
 */
#include "platform/zq/Md5.h"

#include "platform/core/Files.h"
#include "platform/zq/Bytes.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace qm::zq::md5 {

std::string get(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("this system's OpenSSL offers no MD5");
    // `size` is 16 here, which gives the 32 digits.
    return toHex({reinterpret_cast<const char*>(digest), size});
}

std::string getFile(const std::filesystem::path& path) {
    const auto bytes = readFile(path);
    return bytes ? get(*bytes) : std::string();
}

} // namespace qm::zq::md5
