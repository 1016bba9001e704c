#pragma once

#include "platform/zq/LanguageProperties.h"
#include "rules/GoodsKinds.h"

#include <string>

namespace qm {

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
    std::string title() const { return isPiece() ? name + zq::text("store.goods.piece") : name; }

    void fields(auto& field) { field("nodeType", nodeType)("goodsId", goodsId); }
};

} // namespace qm
