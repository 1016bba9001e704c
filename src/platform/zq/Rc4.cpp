#include "platform/zq/Rc4.h"

#include "platform/core/Files.h"
#include "platform/zq/Bytes.h"

// OpenSSL 3 has RC4 either behind these deprecated calls or in a provider that would have to be loaded process-wide.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/hmac.h>
#include <openssl/rc4.h>

namespace qm::zq::rc4 {
namespace {

constexpr std::string_view kKeyFile = "cipher.key";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kSealSize = 16;

const unsigned char* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::filesystem::path keyPath() {
    return Files::fun_Instance().writableRoot() / kKeyFile;
}

std::optional<std::string> storedKey() {
    auto key = readFile(keyPath());
    return key && key->size() == kKeySize ? key : std::nullopt;
}

/// Made on first use. Without it stored, nothing may be enciphered: the text could never be read again.
std::string installationKey() {
    if (auto key = storedKey())
        return *key;
    std::string key = randomBytes(kKeySize);
    writeFile(keyPath(), key);
    return key;
}

std::string keyedDigest(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), unsignedBytes(bytes), bytes.size(), digest, &size);
    return {reinterpret_cast<const char*>(digest), size};
}

/// Leads each line. It shows damage, and gives each text a key stream of its own: two files under one stream would
/// give each other away.
std::string sealOf(std::string_view key, std::string_view text) {
    return keyedDigest(key, "seal" + std::string(text)).substr(0, kSealSize);
}

std::string applyStream(std::string_view key, const std::string& seal, std::string_view bytes) {
    const std::string streamKey = keyedDigest(key, "stream" + seal);
    RC4_KEY state;
    RC4_set_key(&state, static_cast<int>(streamKey.size()), unsignedBytes(streamKey));
    std::string result(bytes.size(), '\0');
    RC4(&state, bytes.size(), unsignedBytes(bytes), reinterpret_cast<unsigned char*>(result.data()));
    return result;
}

} // namespace

std::string encrypt(std::string_view text) {
    const std::string key = installationKey();
    const std::string seal = sealOf(key, text);
    return toHex(seal + applyStream(key, seal, text));
}

std::optional<std::string> decrypt(std::string_view line) {
    const auto bytes = fromHex(line);
    if (!bytes || bytes->size() < kSealSize)
        return std::nullopt;
    // Without the key, which a folder that can't be written may lack, nothing can be read.
    const auto key = storedKey();
    if (!key)
        return std::nullopt;
    const std::string seal = bytes->substr(0, kSealSize);
    std::string text = applyStream(*key, seal, bytes->substr(kSealSize));
    return sealOf(*key, text) == seal ? std::optional(std::move(text)) : std::nullopt;
}

} // namespace qm::zq::rc4
