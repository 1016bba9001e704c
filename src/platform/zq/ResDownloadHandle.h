#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Timers.h"
#include "platform/zq/FileDownload.h"
#include "platform/zq/Unpacker.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm::zq {

/// One file to download: `name` at `baseUrl`, into the folder `path` under the writable root.
struct ResData {
    std::string baseUrl;
    std::string name;
    std::string path;
    std::int64_t size = 0;

    void fields(auto& field) { field("baseUrl", baseUrl)("name", name)("path", path)("size", size); }
};

/// Downloads resource files one after another. Whoever wants them keeps the handle: dropping it ends the download and
/// its callbacks. The first failure ends it too. No callback runs inside `resDownload`.
class ResDownloadHandle : Owner {
public:
    enum class UncompressStatus { Unpacking = 0, Unpacked = 1 };
    using Progress = std::function<void(std::int64_t done, std::int64_t total, int percent)>;
    using FileProgress = std::function<void(std::int64_t done, std::int64_t total, int percent, const std::string&)>;

    explicit ResDownloadHandle(std::filesystem::path root) : root_(std::move(root)) {}
    static std::unique_ptr<ResDownloadHandle> create(std::filesystem::path root);

    void addResData(ResData entry) { entries_.push_back(std::move(entry)); }

    void errorCallback(std::function<void(DownloadError)> fn) { onError_ = std::move(fn); }
    void progressCallback(Progress fn) { onProgress_ = std::move(fn); }
    void singleProgressCallback(FileProgress fn) { onFileProgress_ = std::move(fn); }
    void successCallback(std::function<void()> fn) { onSuccess_ = std::move(fn); }
    void singleSuccessCallback(std::function<void(const std::string& name)> fn) { onFileSuccess_ = std::move(fn); }
    void uncompressCallback(std::function<void(UncompressStatus)> fn) { onUncompress_ = std::move(fn); }

    /// Starts. With `uncompress`, a ".zip" file is unpacked into its folder and not kept.
    void resDownload(bool uncompress);

private:
    void update();
    void fetch(const ResData& entry);
    void unpack();
    void finishEntry();
    void stop();

    /// Callbacks go through the mailbox, so that one may drop this handle.
    template <class Fn, class... Args>
    void report(const Fn& fn, Args... args);

    std::filesystem::path root_;
    std::vector<ResData> entries_;
    std::size_t next_ = 0;
    bool uncompress_ = false;
    TimerId timer_ = TimerId::None;
    std::optional<FileDownload> download_;
    std::optional<Unpacker> unpacker_;

    std::function<void(DownloadError)> onError_;
    Progress onProgress_;
    FileProgress onFileProgress_;
    std::function<void()> onSuccess_;
    std::function<void(const std::string&)> onFileSuccess_;
    std::function<void(UncompressStatus)> onUncompress_;
};

} // namespace qm::zq
