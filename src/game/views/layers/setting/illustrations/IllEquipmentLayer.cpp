/*
 * Draws the panel of one piece of equipment and builds it anew on each refresh. The constructor
 * stores the callback and then goes through fun_Refresh, the same path that a later change of
 * piece takes. The heading joins the static row with the bag's count, and the bonuses come from
 * parsing the row's addType. The button passes the id of the piece to the callback, which decides
 * what follows.
 */
#include "game/views/layers/setting/illustrations/IllEquipmentLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/constants/AttributeString.h"
#include "frame/ui/Factories.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/EquipSprite.h"
#include "rules/EquipmentRules.h"

#include <utility>

namespace qm {
namespace {

constexpr Vec2 kIconPlace{-196, 134};
constexpr Vec2 kPlatePlace{48, 134};
constexpr Size kPlate{376, 48};
// Used in both directions from the plate's middle: the name starts at 48 - 168 = -120 and the
// count ends at 48 + 168 = 216, each 20 inside the plate's edge.
constexpr Vec2 kToPlateEnd{168, 0};
constexpr Vec2 kRemarkPlace{0, 86};
constexpr double kRemarkWidth = 450;
// Two columns of four lines, from (-120, 20) down to (120, -88).
constexpr int kCells = 8;
constexpr Vec2 kFirstCell{-120, 20};
constexpr Vec2 kCellStep{240, -36};
constexpr Vec2 kButtonPlace{0, -150};
constexpr double kCaptionSize = 22;
constexpr int kHighestFoundRank = 2;

} // namespace

IllEquipmentLayer::IllEquipmentLayer(int equipmentId, std::function<void(int)> onMake) : onMake_(std::move(onMake)) {
    fun_Refresh(equipmentId);
}

// Reads the bag again, so calling it with the same id brings the owned count up to date. It
// replaces the children and leaves the panel's own position alone.
void IllEquipmentLayer::fun_Refresh(int equipmentId) {
    const EquipmentRow& piece = staticData().EquipmentData.orBlank(equipmentId);
    removeAllChildren();
    ui::addWindow(*this, ui::kWindowPicture);
    addHeading(piece);
    addBonuses(piece);
    // Chooses the caption alone; the button does the same in both cases. A piece without materials
    // at rank 2 gets the source caption, while one at rank 3, or one with materials at any rank,
    // gets the compose caption.
    const bool isFound = isEmptyList(piece.material) && piece.rank <= kHighestFoundRank;
    // The id is captured by value, so the button made by each refresh reports the piece that
    // refresh drew.
    WidgetListener make = onRelease([this, equipmentId] {
        playEffect(Effect::NormalCommit);
        onMake_(equipmentId);
    });
    ui::addWindowButton(*this, zq::text(isFound ? "ill.equip.source" : "ill.equip.compose"), kButtonPlace,
                        std::move(make), kCaptionSize);
}

void IllEquipmentLayer::addHeading(const EquipmentRow& piece) {
    // Null if the bag has no such piece, which the label below shows as 0.
    const EquipmentInfo* stack = bagMainInfo().getEquipmentByEquipId(piece.sysId);
    addAt<EquipSprite>(kIconPlace).init(piece.sysId);
    ui::createNineSlice({.pic = "train_ui/herostats_bg5.png", .size = kPlate, .pos = kPlatePlace, .parent = this});
    ui::createLabel({.txt = piece.name,
                     .size = 18,
                     .color = COLOR::FONT7,
                     .anchor = Anchor::left,
                     .pos = kPlatePlace - kToPlateEnd,
                     .parent = this});
    ui::createLabel({.txt = ui::textOf("ill.equip.owned", stack ? stack->num : 0),
                     .size = 18,
                     .anchor = Anchor::right,
                     .pos = kPlatePlace + kToPlateEnd,
                     .parent = this});
    // Anchored at its top, so a longer remark grows downwards from y 86, towards the bonus cells.
    ui::createLabel({.txt = piece.remark,
                     .size = 16,
                     .color = COLOR::FONT1,
                     .dimensions = {kRemarkWidth, 0},
                     .anchor = Anchor::top,
                     .pos = kRemarkPlace,
                     .parent = this});
}

void IllEquipmentLayer::addBonuses(const EquipmentRow& piece) {
    const std::vector<AttributeBonus> bonuses = parseBonuses(piece.addType);
    for (int cell = 0; cell < kCells; ++cell) {
        const auto [line, column] = std::div(cell, 2);
        const Vec2 place = kFirstCell + Vec2(column * kCellStep.x, line * kCellStep.y);
        const bool filled = cell < std::ssize(bonuses);
        addAt<Sprite>(place, filled ? "train_ui/property_bg.png" : "train_ui/property_none.png");
        if (filled) {
            ui::createLabel({.txt = formatText("%s:%s", AttributeString(bonuses[cell].attribute), bonuses[cell].value),
                             .size = 15,
                             .color = COLOR::WHITE,
                             .stroke = 2,
                             .pos = place,
                             .parent = this});
        }
    }
}

} // namespace qm
