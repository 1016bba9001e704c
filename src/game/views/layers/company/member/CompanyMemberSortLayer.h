#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace qm {

class Sprite;

/// One entry of the small list panel: its name on a touch area, highlighted once touched.
class CompanyMemberSortItem : public Node {
public:
    CompanyMemberSortItem(const std::string& name, std::function<void(CompanyMemberSortItem&, bool released)> onTouch);

    void isSelected(bool selected);

private:
    Handle<Sprite> highlight_;
};

/// A small modal list of choices over a mask, which closes it: the member view's sort orders and manage orders.
class CompanyMemberSortLayer : public Layer {
public:
    struct Entry {
        std::string name;
        int order = 0;
    };

    CompanyMemberSortLayer(std::vector<Entry> entries, std::function<void(int order)> onChosen);

private:
    std::vector<Handle<CompanyMemberSortItem>> items_;
};

} // namespace qm
