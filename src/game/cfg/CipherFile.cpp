/*
 * Keeps a JSON object in an RC4-encrypted file. A missing file and an undecipherable one both read
 * as nothing, but the latter is also renamed, so that a later write does not replace it. Failures
 * to rename or write end in the log, not at the caller.
 */
#include "game/cfg/CipherFile.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/native/zq/Rc4.h"

#include <fmt/format.h>

#include <system_error>

namespace qm {
namespace {

std::optional<Value> decipher(const std::string& bytes) {
    // Without a line break `find_first_of` gives npos, and `substr` then takes the whole text.
    const auto json = zq::rc4::decrypt(bytes.substr(0, bytes.find_first_of("\r\n")));
    auto object = Value::tryParse(json.value_or(""));
    return object && object->isObject() ? object : std::nullopt;
}

void setAside(const std::filesystem::path& path) {
    // With an error code the rename cannot throw for a file system error; the log gets the reason
    // instead.
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".damaged", error);
    logLine(fmt::format("{} cannot be read: {}", path.string(), error ? error.message() : "it was set aside"));
}

} // namespace

std::optional<Value> readCipherFile(const std::filesystem::path& path) {
    if (std::error_code ignored; !std::filesystem::exists(path, ignored))
        return std::nullopt;
    auto object = decipher(readFile(path).value_or(""));
    if (!object)
        setAside(path);
    return object;
}

void writeCipherFile(const std::filesystem::path& path, const Value& object) {
    try {
        writeFile(path, zq::rc4::encrypt(object.dump()));
    } catch (const std::exception& error) {
        logLine(fmt::format("{} was not saved: {}", path.string(), error.what()));
    }
}

} // namespace qm
