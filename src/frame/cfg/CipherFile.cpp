/*
 * Loads and stores one JSON object as an RC4-enciphered file. Reading ends in an object or
 * nothing, and a file that exists but yields no object is renamed, so that the next save does not
 * replace it. Writing turns a standard exception into a log line, a toast and `false`.
 */
#include "frame/cfg/CipherFile.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"
#include "platform/zq/Rc4.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

namespace qm {
namespace {

// Only the text before the first line break is deciphered, or all of it when there is none. A JSON
// array or number counts as damaged too.
std::optional<Value> decipher(const std::string& bytes) {
    const auto json = zq::rc4::decrypt(bytes.substr(0, bytes.find_first_of("\r\n")));
    auto object = Value::tryParse(json.value_or(""));
    return object && object->isObject() ? object : std::nullopt;
}

void setAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".damaged", error);
    logLine(fmt::format("{} cannot be read: {}", path.string(), error ? error.message() : "it was set aside"));
}

/// Tells the player why the file was not saved. The toast may come again with the next save, since the player may have
/// made room in the meantime.
void tellNotSaved(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    // An exception that carries no system code leaves 0, which picks the general message.
    const int cause = system ? system->code().value() : 0;
    const bool full = cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
    ui::pop::show(zq::text(full ? "state.full" : "state.unwritable"));
}

} // namespace

std::optional<Value> readCipherFile(const std::filesystem::path& path) {
    // A path that can't be examined counts as absent here, and is not set aside.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored))
        return std::nullopt;
    auto object = decipher(readFile(path).value_or(""));
    if (!object)
        setAside(path);
    return object;
}

bool writeCipherFile(const std::filesystem::path& path, const Value& object) {
    try {
        writeFile(path, zq::rc4::encrypt(object.dump()));
        return true;
    } catch (const std::exception& error) {
        logLine(fmt::format("{} was not saved: {}", path.string(), error.what()));
        tellNotSaved(error);
        return false;
    }
}

} // namespace qm
