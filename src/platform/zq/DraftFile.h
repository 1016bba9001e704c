#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace qm::zq {

/// Why a download ended early. The numbers are the game's error codes.
enum class DownloadError { CreateFile = 0, Network = 1, Refused = 2, Uncompress = 3 };

/// Thrown inside the downloaders, and turned by them into a call of the error callback.
struct DownloadFailure {
    DownloadError error;
};

/// A file that is written piece by piece and gets its name only when it is whole. An unfinished one is deleted.
/// Throws `DownloadFailure` when it can't be written.
class DraftFile {
public:
    explicit DraftFile(std::filesystem::path target);
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    ~DraftFile();

    void append(std::string_view bytes);
    std::int64_t size() const { return size_; }
    /// Ends the writing, and tells where the unfinished file can be read.
    const std::filesystem::path& close();
    /// Gives the file its name, in place of an older one.
    void finish();

private:
    std::filesystem::path target_;
    std::filesystem::path draft_;
    std::ofstream file_;
    std::int64_t size_ = 0;
};

/// Where a file that a server names may be stored: `folder` and `name` joined below "appassets" of the writable root.
/// Throws `DownloadFailure` for any other place, and for the players' own files there.
std::filesystem::path downloadTarget(const std::filesystem::path& root, std::string_view folder, std::string_view name);

} // namespace qm::zq
