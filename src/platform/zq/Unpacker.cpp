/*
 * Unpacks a zip archive in two stages. The constructor goes through the whole directory, refuses
 * links and excessive sizes, and works out each target, all before the first entry is extracted.
 * `poll` then extracts entries in archive order, a slice per call, until none is left.
 */
#include "platform/zq/Unpacker.h"

#include "platform/zq/DraftFile.h"

#include <zip.h>

#include <array>
#include <utility>

#include <sys/stat.h>

namespace qm::zq {
namespace {

constexpr std::uint64_t kMaxUnpackedSize = std::uint64_t{4} << 30;
/// About what can be unpacked within a frame.
constexpr std::uint64_t kSliceSize = 1 << 20;

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // Archives made on Unix keep the file mode in the upper 16 bits of the attributes.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

} // namespace

Unpacker::Unpacker(const std::filesystem::path& archive, const std::filesystem::path& root, std::string_view folder)
    : archive_(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!archive_)
        throw DownloadFailure{DownloadError::Uncompress};
    std::uint64_t room = kMaxUnpackedSize;
    for (zip_uint64_t index = 0; std::cmp_less(index, zip_get_num_entries(archive_.get(), 0)); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive_.get(), index, 0, &entry) != 0)
            throw DownloadFailure{DownloadError::Uncompress};
        // `room` shrinks with each entry, so the limit holds for the sum: after 3 GiB, an entry of
        // 2 GiB is refused. Comparing with what is left also avoids an overflowing total.
        if (isLink(archive_.get(), index) || entry.size > room)
            throw DownloadFailure{DownloadError::Refused};
        room -= entry.size;
        if (const std::string_view name = entry.name; !name.ends_with('/'))
            entries_.push_back({index, entry.size, downloadTarget(root, folder, name)});
    }
}

bool Unpacker::poll() {
    // The limit is checked between entries, never within one. Of three entries of 600 KiB, the
    // first call extracts two and the second call the last.
    for (std::uint64_t written = 0; next_ < entries_.size() && written < kSliceSize; ++next_) {
        extract(entries_[next_]);
        written += entries_[next_].size;
    }
    return next_ == entries_.size();
}

void Unpacker::extract(const Entry& entry) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(zip_fopen_index(archive_.get(), entry.index, 0),
                                                                   zip_fclose);
    DraftFile file(entry.target);
    std::array<char, 1 << 16> buffer;
    // An entry that cannot be opened counts as a read error, and 0 ends the loop.
    while (const zip_int64_t count = source ? zip_fread(source.get(), buffer.data(), buffer.size()) : -1) {
        // The declared size is what the constructor checked against the limit, so more data than
        // that is an error.
        if (count < 0 || std::cmp_greater(file.size() + count, entry.size))
            throw DownloadFailure{DownloadError::Uncompress};
        file.append({buffer.data(), static_cast<std::size_t>(count)});
    }
    file.finish();
}

} // namespace qm::zq
