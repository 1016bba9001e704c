#pragma once

#include "tools/assets/Plan.h"

#include <filesystem>
#include <string_view>

namespace qm::assets {

/// Brings `folder` up to date with the plan, on all cores: makes the files whose recipe or `toolVersion` changed or
/// which are gone, and removes those of earlier builds that are no longer planned. Failures join the plan's problems.
/// Gives the number of jobs that were done.
int build(Plan& plan, const std::filesystem::path& folder, std::string_view toolVersion);

} // namespace qm::assets
