#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

struct zip;

namespace qm::zq {

/// Unpacks a ZIP archive among the downloaded files, a slice at a time. Every entry is checked before the first is
/// written: one that is a link or would land elsewhere refuses the whole archive. Throws `DownloadFailure`.
class Unpacker {
public:
    /// The entries go to `folder` under `root`.
    Unpacker(const std::filesystem::path& archive, const std::filesystem::path& root, std::string_view folder);

    /// Writes the next few files. Returns whether all are written.
    bool poll();

private:
    struct Entry {
        std::uint64_t index;
        std::uint64_t size;
        std::filesystem::path target;
    };

    void extract(const Entry& entry);

    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

} // namespace qm::zq
