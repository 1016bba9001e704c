#pragma once

#include "platform/zq/DraftFile.h"
#include "platform/zq/Network.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qm::zq {

/// Fetches one http(s) address into a draft file. Throws `DownloadFailure`, also when the size is not as expected.
class FileDownload {
public:
    /// No file is larger, whatever its server says.
    static constexpr std::int64_t kMaxSize = std::int64_t{4} << 30;

    /// Without `size`, the length that the server announces is expected.
    FileDownload(const std::string& url, std::filesystem::path target, std::optional<std::int64_t> size);

    /// Stores what has arrived. Returns whether that is all.
    bool poll();

    DraftFile& file() { return file_; }
    /// 0 while it is not known.
    std::int64_t total() const { return size_.value_or(0); }

private:
    DraftFile file_;
    std::unique_ptr<Transfer> transfer_;
    std::optional<std::int64_t> size_;
};

} // namespace qm::zq
