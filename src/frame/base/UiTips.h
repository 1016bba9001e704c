#pragma once

#include <string>
#include <vector>

namespace qm {

/// A screen's title, the hint beside it, and what it offers to the tips strip.
struct UiTips {
    std::string name;
    std::string topTip;
    std::vector<std::string> tips;
};

} // namespace qm
