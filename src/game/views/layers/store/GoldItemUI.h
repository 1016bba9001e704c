#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string_view>

namespace qm {

struct RechargePackage {
    /// The key of its name.
    std::string_view title;
    /// The price in yuan.
    int rmb = 0;
    /// The premium money that comes on top.
    int give = 0;
    std::string_view pic;
    /// Whether it is recommended.
    bool rec = false;
    /// The key of its remark, if it has one.
    std::string_view remark;
};

/// The cell of one recharge package, around its origin.
class GoldItemUI : public Node {
public:
    GoldItemUI(const RechargePackage& package, std::function<void()> onTap);

private:
    void addStrip(std::string_view picture, std::string_view text, Color color, Vec2 place);
};

} // namespace qm
