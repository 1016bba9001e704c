#pragma once

#include "platform/core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

namespace qm {

/// An empty folder in the system's (or `TMPDIR`'s) place for them, deleted with all that it then holds at the end of
/// the test. It belongs to the process that made it: a forked child that ends by unwinding leaves it to its parent.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "quelmarch-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        if (getpid() == owner_)
            std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    /// Writes a file, and the folders above it. Returns its full path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const {
        writeFile(path_ / name, bytes);
        return path_ / name;
    }

private:
    std::filesystem::path path_;
    pid_t owner_ = getpid();
};

} // namespace qm
