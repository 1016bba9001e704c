/*
 * Lets the player walk from a piece of equipment down through its materials to the places where
 * they drop. The walk is kept in nodeIds_, a path whose last node is the one on show and which
 * must never be empty. Each click changes the path and calls fun_Refresh, which clears the body
 * and rebuilds it: trail, title, icon, then either the recipe tree or the list of sources.
 * Composing goes through make to TrainLogic, and the reply goes to the owner's callback; nothing
 * is repainted here at that point.
 */
#include "game/views/layers/train/EquipmentGetWayLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/Training.h"
#include "game/logic/TrainLogic.h"
#include "game/views/layers/train/WhereOutRows.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/EquipSprite.h"
#include "platform/engine/widgets/ListView.h"
#include "platform/native/ui/Toast.h"

#include <algorithm>
#include <span>

namespace qm {
namespace {

using Kind = EquipmentGetWayLayer::Kind;

constexpr Size kWindow{330, 500};
constexpr Vec2 kHome{780, 300};
constexpr Vec2 kSlide{-160, 0};
constexpr Size kCrumb{50, 72};
constexpr int kCrumbsInView = 4;
/// The trail draws this many of the last pieces walked through at most.
constexpr std::size_t kMaxNode = 8;
constexpr Vec2 kStrip{0, 188};
constexpr Vec2 kTitle{0, 126};
constexpr Vec2 kPiece{0, 64};
constexpr Vec2 kBranches{0, 6};
constexpr double kCellY = -42;
constexpr double kCellStep = 60;
constexpr std::size_t kMostCells = 4;

// One slot under the tree. A slot of a recipe needs one copy of its piece, while a fragment slot
// carries the full number needed.
struct MaterialCell {
    EquipmentGetWayLayer::TreeNode node;
    int held = 0;
    int needed = 1;
};

// A piece that is not in the bag gives a null stack, which becomes an empty holding, so callers
// need no check.
EquipHolding holdingOf(int equipId) {
    const EquipmentInfo* stack = bagMainInfo().getEquipmentByEquipId(equipId);
    return stack ? EquipHolding{stack->num, stack->fragNum} : EquipHolding{};
}

/// One for each piece of the recipe, or the one of the piece's own fragments.
std::vector<MaterialCell> cellsOf(const EquipmentRow& piece) {
    std::vector<MaterialCell> cells;
    for (const auto& [id, count] : recipeOf(piece)) {
        const int held = holdingOf(id).num;
        // Each copy gets its own slot, lit only if the bag covers it. With 3 needed and 2 held,
        // the slots read 2/1, 2/1 and 0/1. Copies beyond kMostCells are left out, which keeps the
        // count within the tree pictures' range.
        for (int copy = 0; copy < count && cells.size() < kMostCells; ++copy)
            cells.push_back({{id}, copy < held ? held : 0});
    }
    // Only a piece without a recipe gets here. Its single slot shows its own fragments, for
    // example 12/30. The result is therefore never empty, which fun_RefreshTree relies on.
    if (cells.empty())
        cells.push_back({{piece.sysId, Kind::Fragments}, holdingOf(piece.sysId).fragNum, piece.needNum});
    return cells;
}

EquipSprite& addIcon(Node& parent, EquipmentGetWayLayer::TreeNode node, Vec2 place, double scale, bool arrow = false) {
    const EquipmentRow& piece = staticData().EquipmentData.orBlank(node.id);
    auto& icon = parent.addAt<EquipSprite>(place);
    icon.fun_Refresh1(node.id, piece.pic, piece.rank, node.type == Kind::Fragments, arrow);
    icon.setScale(scale);
    return icon;
}

} // namespace

EquipmentGetWayLayer::EquipmentGetWayLayer(
    int equipmentId, std::function<void(const NetModule::equipment::SynthesisReply&)> onSynthesised)
    : onSynthesised_(std::move(onSynthesised)), nodeIds_{{equipmentId}}, body_(addAt(kHome - kSlide)) {
    fun_Refresh();
    body_.run(act::easeOut(act::moveBy(0.3, kSlide)));
}

void EquipmentGetWayLayer::fun_Refresh() {
    // Copied, not referenced, so it does not depend on nodeIds_ staying unchanged.
    const TreeNode node = nodeIds_.back();
    const EquipmentRow& piece = staticData().EquipmentData.orBlank(node.id);
    body_.removeAllChildren();
    ui::addWindow(body_, ui::kWindowPicture, kWindow);
    addBreadcrumb();
    ui::createLabel({.txt = piece.name,
                     .size = 24,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .maxWidth = 280,
                     .pos = kTitle,
                     .parent = &body_});
    addIcon(body_, node, kPiece, 1);
    // A fragment node goes to the sources even if its piece has a tree. This ends the walk:
    // otherwise a click on a piece's own fragments would show the same tree again.
    if (node.type == Kind::Piece && isMadeInTree(piece))
        fun_RefreshTree(piece);
    else
        fun_RefreshGetWay(piece);
}

void EquipmentGetWayLayer::addBreadcrumb() {
    const Size view(kCrumb.width * kCrumbsInView, kCrumb.height);
    ui::createNineSlice({.pic = "train_ui/herostats_bg4.png", .size = {272, 76}, .pos = kStrip, .parent = &body_});
    auto& strip = body_.addAt<ListView>(kStrip - view.center(), view, Direction::Horizontal);
    // span::last must not be asked for more than there is, hence the min. A path of 10 nodes shows
    // nodes 3 to 10. The loop variable must stay a reference, because the current crumb is
    // recognised by its address.
    for (const TreeNode& node : std::span(nodeIds_).last(std::min(nodeIds_.size(), kMaxNode))) {
        auto& crumb = addIcon(strip.pushItem(kCrumb), node, {25, 44}, 0.58, &node == &nodeIds_.back());
        crumb.setName("crumb");
        // The id is copied because node refers into nodeIds_, which later clicks change.
        crumb.setListener([this, id = node.id] {
            playEffect(Effect::NormalCommit);
            cutAfter(id);
            fun_Refresh();
        });
    }
    strip.refreshView();
    // Scrolls to the end of the trail, and needs the content size that refreshView has settled. A
    // content 300 wide in the view of 200 is moved to -100, which brings the last four crumbs into
    // view.
    strip.setContentPosition({view.width - strip.content().size().width, 0});
}

void EquipmentGetWayLayer::fun_RefreshTree(const EquipmentRow& piece) {
    const std::vector<MaterialCell> cells = cellsOf(piece);
    body_.addAt<Sprite>(kBranches, formatText("train_ui/tree_0%d.png", cells.size()));
    // Centres the slots on the body: 3 of them stand at -60, 0 and 60, and 4 at -90, -30, 30 and
    // 90.
    double x = -kCellStep * static_cast<double>(cells.size() - 1) / 2;
    for (const MaterialCell& cell : cells) {
        auto& icon = addIcon(body_, cell.node, {x, kCellY}, 0.7);
        icon.setName("material");
        icon.setListener([this, node = cell.node] { onBtnTreeClick(node); });
        ui::createLabel({.txt = formatText("%d/%d", cell.held, cell.needed),
                         .size = 19,
                         .color = cell.held < cell.needed ? COLOR::FONT2 : COLOR::GREEN2,
                         .maxWidth = kCellStep,
                         .pos = {x, kCellY - 43},
                         .parent = &body_});
        x += kCellStep;
    }
    // A lack of coins only changes the colour. The button below stays usable, and make gives the
    // reason for a refusal.
    ui::createRichText(
        {.txt = formatText("%s {img|common/coin.png} %d", zq::text("lchar_he_cheng_fei_yong"), piece.price),
         .color = userInfo().gold < piece.price ? COLOR::FONT2 : COLOR::FONT1,
         .pos = {0, -128},
         .parent = &body_});
    // The button may keep a reference to piece because the row comes from the static data and not
    // from a local.
    ui::addWindowButton(body_, zq::text("equip.compose"), {0, -188}, onRelease([this, &piece] { make(piece); }));
}

void EquipmentGetWayLayer::fun_RefreshGetWay(const EquipmentRow& piece) {
    ui::createLabel({.txt = zq::text("equip.sources"), .color = COLOR::FONT5, .pos = {0, -2}, .parent = &body_});
    // The half row at the bottom edge hints that the list scrolls.
    addWhereOutRows(body_, piece.whereOut, {0, -22}, 4.5);
}

// A node already on the path cuts the path back to it; a new one is appended. Nodes are compared
// whole, so a piece and its own fragments are separate steps. With back, the path then loses its
// last node, but never its first: 7, 12, 30 with node 12 becomes 7, 12, and with back just 7.
void EquipmentGetWayLayer::onBtnTreeClick(TreeNode node, bool back) {
    playEffect(Effect::NormalCommit);
    if (const auto found = std::ranges::find(nodeIds_, node); found != nodeIds_.end())
        nodeIds_.erase(found + 1, nodeIds_.end());
    else
        nodeIds_.push_back(node);
    if (back && nodeIds_.size() > 1)
        nodeIds_.pop_back();
    fun_Refresh();
}

// A piece without a recipe is made from its own fragments, so its node is of that kind.
EquipmentGetWayLayer::TreeNode EquipmentGetWayLayer::madeNode(int equipmentId) {
    const bool fromFragments = recipeOf(staticData().EquipmentData.orBlank(equipmentId)).empty();
    return {equipmentId, fromFragments ? Kind::Fragments : Kind::Piece};
}

// Keeps the path up to the first node with this id: 7, 12, 30 cut after 12 leaves 7, 12. An id
// that is not on the path changes nothing.
void EquipmentGetWayLayer::cutAfter(int equipId) {
    if (const auto found = std::ranges::find(nodeIds_, equipId, &TreeNode::id); found != nodeIds_.end())
        nodeIds_.erase(found + 1, nodeIds_.end());
}

void EquipmentGetWayLayer::make(const EquipmentRow& piece) {
    playEffect(Effect::NormalCommit);
    // An empty refusal means that the piece can be made; anything else is the message to show, and
    // no request is sent.
    if (const std::string_view refusal = whyNotMakeable(piece); !refusal.empty())
        return ui::pop::show(refusal);
    logic<TrainLogic>().fun_SynthesisEquipment(piece.sysId, whileAlive(onSynthesised_));
}

} // namespace qm
