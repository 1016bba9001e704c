#pragma once

#include "platform/engine/Node.h"
#include "rules/NetModule.h"

#include <functional>
#include <vector>

namespace qm {

struct EquipmentRow;

/// The synthesis tree: how a piece is made or where it drops, under the path of the pieces walked through. It is
/// 330 x 500 and slides in to the right edge of the design area; its position shifts it from there.
class EquipmentGetWayLayer : public Node {
public:
    enum class Kind { Piece = 1, Fragments = 2 };

    struct TreeNode {
        int id = 0;
        Kind type = Kind::Piece;

        bool operator==(const TreeNode&) const = default;
    };

    /// When `onSynthesised` runs, the coins and the bag are up to date. It runs only while the tree is open.
    EquipmentGetWayLayer(int equipmentId,
                         std::function<void(const NetModule::equipment::SynthesisReply&)> onSynthesised);

    /// Walks to a node. With `back`, that piece has just been made: a piece made of pieces gives way to the one above
    /// it, while one made of its fragments stays on show with what is left of them.
    void onBtnTreeClick(TreeNode node, bool back = false);
    /// The node of a piece just made: its fragments when it is made of them.
    static TreeNode madeNode(int equipmentId);

private:
    void fun_Refresh();
    void addBreadcrumb();
    void fun_RefreshTree(const EquipmentRow& piece);
    void fun_RefreshGetWay(const EquipmentRow& piece);
    void cutAfter(int equipId);
    void make(const EquipmentRow& piece);

    std::function<void(const NetModule::equipment::SynthesisReply&)> onSynthesised_;
    std::vector<TreeNode> nodeIds_;
    Node& body_;
};

} // namespace qm
