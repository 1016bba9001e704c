#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// One place where something drops.
struct WhereOut {
    /// Whether the note is shown.
    bool marked = false;
    /// 0 or less for a place that is no section.
    int sectionId = 0;
    std::string label;
    std::string note;

    /// Reads the `whereOut` column of a static row.
    static std::vector<WhereOut> parse(std::string_view whereOut);
};

/// Shows a place where something drops.
class WhereOutItem : public Node {
public:
    static constexpr Size kRowSize{200, 40};

    /// A row that can be tapped, centred on the node's position.
    void init(const WhereOut& place, std::function<void(const WhereOut&)> onTap);
    /// Only the label and the note, from the node's position rightwards, together no wider than that.
    void init_Label(const WhereOut& place, double width);
};

} // namespace qm
