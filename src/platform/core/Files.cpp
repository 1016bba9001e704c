/*
 * Resolves asset names to files under two roots, and reads and writes whole files. A name is
 * reduced to a relative form, then checked, and only then joined to the roots, so different
 * spellings of one asset meet at the same file. Reading reports failure as an empty optional;
 * writing throws.
 */
#include "platform/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

// The added slash is what parent_path strips again: /a/b/../c becomes /a/c/, then /a/c.
fs::path fullFolderPath(const fs::path& folder) {
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

// Matches whole components only: res/a.png loses res, resource/a.png keeps its name. Leading
// slashes go even without a match.
void dropFolder(std::string_view& name, std::string_view folder) {
    if (name.starts_with(folder) && name.substr(folder.size()).starts_with('/'))
        name.remove_prefix(folder.size());
    while (name.starts_with('/'))
        name.remove_prefix(1);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted write counts as zero bytes and is retried; a short one continues with the
        // rest.
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

Files::Files(const fs::path& assetRoot, const fs::path& writableRoot)
    : assetRoot_(fullFolderPath(assetRoot)), writableRoot_(fullFolderPath(writableRoot)) {}

std::string Files::canonicalName(std::string_view name) const {
    dropFolder(name, name.starts_with(assetRoot_.native() + '/') ? assetRoot_.native() : writableRoot_.native());
    dropFolder(name, "appassets");
    dropFolder(name, "res");
    return std::string(name);
}

std::optional<fs::path> Files::find(std::string_view name) const {
    const std::string relative = canonicalName(name);
    if (!isSafeRelativePath(relative))
        return std::nullopt;
    // Writable files shadow those of the asset root, and res is tried first within each.
    for (const fs::path& root : {writableRoot_ / "appassets", assetRoot_}) {
        for (const fs::path& candidate : {root / "res" / relative, root / relative}) {
            std::error_code ignored;
            if (fs::is_regular_file(candidate, ignored))
                return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // A directory may open as a stream, hence the second test. An empty file yields an empty
    // string.
    if (!file || fs::is_directory(path, ignored))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The draft sits beside the target so that rename can replace it in one step; a failure before
    // that leaves the old file whole.
    const std::string draft = path.native() + ".draft";
    ::unlink(draft.c_str());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool done = file >= 0 && writeAll(file, bytes) && ::fsync(file) == 0 && //
                      std::rename(draft.c_str(), path.c_str()) == 0;
    // Saved here because close and unlink may overwrite errno.
    const int error = errno;
    if (file >= 0)
        ::close(file);
    if (!done) {
        ::unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
    }
}

bool isSafeRelativePath(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find_first_of(std::string_view("\\\0", 2)) != name.npos)
        return false;
    const fs::path path(name);
    // Refuses a/../b too, though it stays inside; a..b passes.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

} // namespace qm
