#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Timers.h"
#include "platform/zq/FileDownload.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qm::zq {

/// Downloads a new package of the game. It is saved for the player to install, and never run. Whoever wants it keeps
/// the handle: dropping it ends the download and its callback. No callback runs inside `apkDownload`.
class ApkDownloadHandle : Owner {
public:
    /// `Saved`, `Failed` and `CannotSave` (the package could not be written) are the last report.
    enum class State { Downloading = 2, Saved = 8, Failed = 16, CannotSave = 32 };
    /// `total` is 0 while it is not known.
    using Progress = std::function<void(State state, std::int64_t done, std::int64_t total)>;

    void progressCallback(Progress fn) { onProgress_ = std::move(fn); }
    void apkDownload(const std::string& url);

    /// Where the package is saved.
    static std::filesystem::path packagePath();

private:
    void update(const std::string& url);
    void report(State state);

    Progress onProgress_;
    TimerId timer_ = TimerId::None;
    std::optional<FileDownload> download_;
};

} // namespace qm::zq
