#pragma once

#include <string>

namespace qm {

/// The kinds of goods in a shop slot and in a prize cell.
enum class NodeType { Empty = 0, Card = 1, CardFragment = 2, Equipment = 3, Prop = 4, EquipFragment = 5 };

/// What a cell shows of some goods, copied from their static row.
struct GoodsLook {
    /// `Empty` when the kind is unknown, or its table has no such row.
    NodeType nodeType = NodeType::Empty;
    int goodsId = 0;
    int pic = 0;
    int rank = 0;
    std::string name;
    std::string description;

    static GoodsLook of(NodeType kind, int goodsId);

    bool isPiece() const { return nodeType == NodeType::CardFragment || nodeType == NodeType::EquipFragment; }
    /// The name, and for fragments the word that says so.
    std::string title() const { return isPiece() ? name + "(碎片)" : name; }

    void fields(auto& field) { field("nodeType", nodeType)("goodsId", goodsId); }
};

} // namespace qm
