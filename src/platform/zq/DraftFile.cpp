/*
 * Writes a download into a ".part" file beside its target and renames it once it is whole, and
 * works out where a file named by a server may go. A failed open, write, close or rename throws
 * CreateFile, and an unfinished draft goes with its object.
 */
#include "platform/zq/DraftFile.h"

#include "platform/core/Files.h"

namespace qm::zq {

namespace fs = std::filesystem;

DraftFile::DraftFile(fs::path target) : target_(std::move(target)), draft_(target_.native() + ".part") {
    std::error_code ignored;
    // A folder that could not be made shows itself as a failed open just below.
    fs::create_directories(target_.parent_path(), ignored);
    file_.open(draft_, std::ios::binary | std::ios::trunc);
    if (!file_)
        throw DownloadFailure{DownloadError::CreateFile};
}

DraftFile::~DraftFile() {
    std::error_code ignored;
    fs::remove(draft_, ignored);
}

void DraftFile::append(std::string_view bytes) {
    if (!file_.write(bytes.data(), std::ssize(bytes)))
        throw DownloadFailure{DownloadError::CreateFile};
    size_ += std::ssize(bytes);
}

const fs::path& DraftFile::close() {
    // finish may follow an earlier close, and closing a closed stream would set its fail bit. The
    // test after it catches a last flush that failed.
    if (file_.is_open())
        file_.close();
    if (!file_)
        throw DownloadFailure{DownloadError::CreateFile};
    return draft_;
}

void DraftFile::finish() {
    std::error_code error;
    fs::rename(close(), target_, error);
    if (error)
        throw DownloadFailure{DownloadError::CreateFile};
}

fs::path downloadTarget(const fs::path& root, std::string_view folder, std::string_view name) {
    const fs::path relative = (fs::path(folder) / name).lexically_normal();
    const bool safe = (folder.empty() || isSafeRelativePath(folder)) && isSafeRelativePath(name) &&
                      relative.has_filename() && relative.native().starts_with("appassets/") &&
                      !(relative.native() + '/').starts_with("appassets/user/");
    if (!safe)
        throw DownloadFailure{DownloadError::Refused};
    return root / relative;
}

} // namespace qm::zq
