#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

struct SkeletonData;

/// The skeleton files that are loaded. A path ends in ".xml" or ".ExportJson"; the file's sheets and textures are
/// loaded with it. One that is absent or damaged is reported. A `Skeleton` keeps its data when the file is released.
class SkeletonCache : public Singleton<SkeletonCache> {
public:
    bool load(std::string_view path);
    /// Loads in the background. `done` runs in a later frame, also on failure, and learns whether the file is loaded.
    void loadAsync(const Owner& owner, std::string_view path, std::function<void(bool)> done);
    /// Also calls off a background load of it, which then ends with false.
    void release(std::string_view path);

    std::shared_ptr<const SkeletonData> find(std::string_view name) const;

private:
    bool install(const std::string& path, const std::function<SkeletonData()>& read);

    /// By path. An empty entry is being loaded.
    std::map<std::string, std::shared_ptr<const SkeletonData>> files_;
    Owner loads_;
};

} // namespace qm
