#pragma once

#include <filesystem>
#include <map>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace qm {

/// While it lives, no file of this process can grow, as on a full disk: each write fails, with EFBIG, instead of ending
/// the process.
class NoRoom {
public:
    NoRoom() {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, before_.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0)
            throw std::runtime_error("the size of files cannot be limited");
    }
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;
    ~NoRoom() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
};

/// While it lives, a folder and all that it holds can't be written, as on a read-only disk, even by root: their write
/// bits are taken, and so is this thread's power to pass over them.
class ReadOnly {
public:
    explicit ReadOnly(const std::filesystem::path& folder) {
        namespace fs = std::filesystem;
        const auto take = [this](const fs::path& path) {
            const fs::perms perms = fs::status(path).permissions();
            before_[path] = perms;
            fs::permissions(path, perms & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
        };
        take(folder);
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            take(entry.path());
        capabilities(header_, before_caps_, /*set=*/false);
        __user_cap_data_struct without[2] = {before_caps_[0], before_caps_[1]};
        without[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        capabilities(header_, without, /*set=*/true);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    // A thread that cannot have its rights back would spoil every later test, so a failure here ends the run.
    // NOLINTNEXTLINE(bugprone-exception-escape)
    ~ReadOnly() {
        capabilities(header_, before_caps_, /*set=*/true);
        std::error_code ignored;
        for (const auto& [path, perms] : before_)
            std::filesystem::permissions(path, perms, ignored);
    }

private:
    static void capabilities(__user_cap_header_struct& header, __user_cap_data_struct* data, bool set) {
        header = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(set ? SYS_capset : SYS_capget, &header, data) != 0)
            throw std::runtime_error("the thread's capabilities cannot be changed");
    }

    std::map<std::filesystem::path, std::filesystem::perms> before_;
    __user_cap_header_struct header_{};
    __user_cap_data_struct before_caps_[2]{};
};

} // namespace qm
