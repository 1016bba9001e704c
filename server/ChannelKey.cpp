#include "server/ChannelKey.h"

#include "platform/zq/Bytes.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::server {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDigits = 2 * zq::kTicketKeyBytes;

[[noreturn]] void fail(const fs::path& file) {
    throw std::runtime_error(
        fmt::format("the key of channel accounts cannot be kept in {}: {}", file.string(), std::strerror(errno)));
}

/// The key in the file, if only its owner, who is this process's, may read and write it.
std::string ownKey(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    std::string key(kDigits + 1, '\0');
    struct stat status {};
    const bool isOwn = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
                       (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    const ssize_t length = isOwn ? ::read(descriptor, key.data(), key.size()) : -1;
    ::close(descriptor);
    key.resize(std::max<ssize_t>(length, 0));
    return key.size() == kDigits && zq::fromHex(key) ? key : std::string();
}

} // namespace

std::string channelKeyIn(const fs::path& folder) {
    const fs::path file = folder / "channel.key";
    if (std::string key = ownKey(file); !key.empty())
        return key;

    // Written whole under another name, readable by the owner alone from its making, then put in place.
    const fs::path draft = folder / "channel.key.new";
    ::unlink(draft.c_str());
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        fail(draft);
    const std::string key = zq::toHex(zq::randomBytes(zq::kTicketKeyBytes));
    const bool written = ::write(descriptor, key.data(), key.size()) == std::ssize(key) && ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written || ::rename(draft.c_str(), file.c_str()) != 0)
        fail(file);
    return key;
}

} // namespace qm::server
