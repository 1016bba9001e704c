#pragma once

#include "game/views/layers/store/ArrowPages.h"

#include <vector>

namespace qm {

struct VipRow;

/// The page of one VIP level: its threshold and its privileges.
class VipInfoLayer : public Node {
public:
    explicit VipInfoLayer(const VipRow& row);

private:
    void addHeading(const VipRow& row);
    void addPrivileges(const VipRow& row);
};

/// One page for each VIP level, from 0, over a row of dots.
class VipInfoPageLayer : public ArrowPages {
public:
    /// Opens at the page of that level.
    explicit VipInfoPageLayer(int level);

private:
    void turned(int index) override;

    /// The lit dots, by level.
    std::vector<Handle<Node>> points;
};

} // namespace qm
