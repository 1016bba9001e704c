#pragma once

#include "game/data/card/Training.h"
#include "platform/engine/Node.h"

#include <functional>
#include <vector>

namespace qm {

class Label;
class ListView;

/// The row of enchant materials, around its origin. A tap on a cell chooses one unit, and its mark takes one back.
class TrainMaterialScroll : public Node {
public:
    /// `onChange` hears by how much the chosen energy has changed.
    explicit TrainMaterialScroll(std::function<void(int)> onChange);

    /// Lists what the bag holds now, with nothing chosen.
    void refresh();
    /// While set, no unit can be added.
    void setUpper(bool reached) { upper_ = reached; }
    const std::vector<EnchantMaterial>& materials() const { return materials_; }

private:
    void createItem(Node& cell, EnchantMaterial& material);
    void itemOnClick(int units, EnchantMaterial& material, Node& cancelMark, Label& count);

    std::function<void(int)> onChange_;
    std::vector<EnchantMaterial> materials_;
    Handle<ListView> list_;
    bool upper_ = false;
};

} // namespace qm
