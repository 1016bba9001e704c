#pragma once

#include "platform/core/Run.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// The file search. The host emplaces it with the run's two roots.
///
/// A name may come with or without "appassets/", "appassets/res/" or a leading "/", or as a full path under one of the
/// roots. It is looked for among the downloaded files (under the writable root's "appassets") and then among the
/// shipped ones, in each first under "res". No name reaches a file outside those two folders.
class Files : public Singleton<Files> {
public:
    Files(const std::filesystem::path& assetRoot, const std::filesystem::path& writableRoot);

    const std::filesystem::path& assetRoot() const { return assetRoot_; }
    const std::filesystem::path& writableRoot() const { return writableRoot_; }

    /// The one spelling of a name, without any of its prefixes, for use as a key.
    std::string canonicalName(std::string_view name) const;

    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;

private:
    std::filesystem::path assetRoot_;
    std::filesystem::path writableRoot_;
};

/// The file's bytes, or nothing when it can't be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file in one step (write, flush, rename), so that a crash leaves the old bytes or the new ones. Makes the
/// folders above it. The file is readable by its user only. Throws `std::system_error`.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether a name from outside stays below the folder that it is joined to: not empty, not absolute, no "..".
bool isSafeRelativePath(std::string_view name);

} // namespace qm
