/*
 * Builds the level-up page from the player's values before the battle and those that `userInfo()`
 * holds now, so the new level must already be stored there. The title pops in first, then rows and
 * boxes rise one after another. They share `delayTime_`, and the rows also share `rows_`, so the
 * order of the calls sets both the place and the moment of appearing. A dimmed page takes touches
 * itself and can hand over to the page for an opened system.
 */
#include "game/views/layers/task/TaskResultLevelupLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SystemManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/layers/task/TaskResultSysOpenLayer.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr Vec2 kTitle{0, 196};
constexpr double kFirstRowY = 116;
constexpr double kRowPitch = 44;
constexpr double kBoxY = -184;
constexpr double kBoxX = 184;
constexpr Vec2 kBoxTitle{0, 64};
constexpr Vec2 kFirstRemark{-124, 36};
constexpr Vec2 kNextLogo{-116, -4};
constexpr Vec2 kNextPitch{-60, -16};
constexpr double kStagger = 0.15;

void addRowText(Node& row, ui::Txt text, Color color, Vec2 anchor, double x) {
    ui::createLabel({.txt = std::move(text),
                     .size = 24,
                     .fontName = FONT::TE_HEI,
                     .color = color,
                     .stroke = 2,
                     .anchor = anchor,
                     .pos = {x, 0},
                     .parent = &row});
}

} // namespace

// Both halves are needed: the exchange was closed at the old level, and the player has it now.
bool opensExchange(const OldUserInfo& old) {
    return !SystemManager::isOpenSyetem(GameSystem::Exchange, old.oldLevel).open && player().hasOpenTran();
}

// The lookup is for the current level and gives null if no system belongs to it. That decides both
// the unlock row here and the follow-up page in `fun_close`.
TaskResultLevelupLayer::TaskResultLevelupLayer(const OldUserInfo& old, bool dimmed)
    : systemOpenData_(staticData().getSystemOpenByLevel(userInfo().level)) {
    if (dimmed)
        show_filter();
    // The depths stack from the back: veil -3, this shade -2, the title's light -1, and the rest
    // in front.
    add<Sprite>(kResultPageShade).setZOrder(-2);
    addTitle();
    const UserInfo& user = userInfo();
    addValueRow("task.result.teamlevel", old.oldLevel, user.level);
    addValueRow("task.result.curenergy", old.oldEnergy, user.energy);
    addValueRow("task.result.energylimit", old.oldEnergyLimit, user.energyLimit);
    // Unlike the three rows above, this one appears only if the limit has grown.
    if (old.oldCardLevelLimit < user.PlayerLevel->cardLevelLimit)
        addValueRow("task.result.carelevellimit", old.oldCardLevelLimit, user.PlayerLevel->cardLevelLimit);
    // This row has one centred text in place of two values, and gets the stripe whatever its turn
    // is.
    if (systemOpenData_) {
        Node& row = addRow();
        row.add<Sprite>("task_ui/res/teamlevelup_list.png");
        addRowText(row, zq::text("task.result.unlock") + systemOpenData_->name, COLOR::FONT7, Anchor::center, 0);
    }
    addBoxes();
    VemoraAnalyse::fun_Instance().analyseAccountInfoLevel(userInfo().level);
}

void TaskResultLevelupLayer::show_filter() {
    add<Veil>(kResultPageDimming).setZOrder(-3);
    // Touches are swallowed, so they don't reach what lies beneath the page.
    listenTouches({.ended = [this](const Touch&) { fun_close(); }, .swallow = true});
}

// The follow-up page is put on this page's parent, at the same position and depth, so it has to be
// added before this page leaves that parent. It is created dimmed and thus can be closed by touch
// as well.
void TaskResultLevelupLayer::fun_close() {
    playEffect(Effect::CloseButton);
    if (systemOpenData_)
        parent()->addAt<TaskResultSysOpenLayer>(position(), true).setZOrder(zOrder());
    // The tutorial is prompted only if it is waiting at this very step.
    if (tutorial().indexId == TutorialStep::BattleResult)
        tutorial().show_newer({TutorialStep::BattleResult});
    removeFromParent();
}

void TaskResultLevelupLayer::addTitle() {
    // The light is added once the title has finished popping, 0.2 seconds after the start, and
    // turns once in 4 seconds.
    const auto addLight = [this] {
        ui::createSprite({.pic = "common/ef_light.png", .pos = kTitle, .scale = 0.5, .parent = this, .z = -1})
            .run(act::forever(act::rotateBy(4, 360)));
    };
    ui::createSprite({.pic = "task_ui/res/teamlevelup_t.png", .pos = kTitle, .scale = 0.01, .parent = this})
        .run(act::sequence({act::scaleTo(0.1, 1.4), act::scaleTo(0.1, 1), act::call(addLight)}));
}

// The group gets the present delay, and the next one 0.15 more: 0.3, 0.45, 0.6 and so on.
Node& TaskResultLevelupLayer::addRising(Vec2 place) {
    Node& group = addRisingGroup(*this, place, delayTime_);
    delayTime_ += kStagger;
    return group;
}

Node& TaskResultLevelupLayer::addRow() {
    // The count is raised after use: the first row is at 116, the second at 72, the third at 28.
    return addRising({0, kFirstRowY - kRowPitch * rows_++});
}

void TaskResultLevelupLayer::addValueRow(std::string_view textKey, int before, int after) {
    Node& row = addRow();
    // `addRow` has already counted this row, so the first, third and fifth have an odd count and
    // get the stripe.
    if (rows_ % 2 == 1)
        row.add<Sprite>("task_ui/res/teamlevelup_list.png");
    addRowText(row, zq::text(textKey), COLOR::FONT7, Anchor::left, -200);
    addRowText(row, before, COLOR::WHITE, Anchor::right, 64);
    row.addAt<Sprite>({108, 0}, "task_ui/res/up_list.png");
    addRowText(row, after, COLOR::GREEN, Anchor::left, 152);
}

void TaskResultLevelupLayer::addBoxes() {
    const PlayerLevelRow& level = *userInfo().PlayerLevel;
    const bool hasRemarks = !isEmptyList(level.levelremark);
    const bool hasPitch = !isEmptyList(level.systemopen);
    // Two boxes stand at -184 and 184; a single one is centred.
    const double x = hasRemarks && hasPitch ? kBoxX : 0;
    if (hasRemarks)
        addRemarkBox(-x, level.levelremark);
    if (hasPitch)
        addNextSystemBox(x, level.systemopen);
}

Node& TaskResultLevelupLayer::addBox(double x, std::string_view titleKey) {
    Node& box = addRising({x, kBoxY});
    // The box's background is registered with the tutorial as an area to keep clear.
    tutorial().keepClearOf(box.add<Sprite>("common/frame_bg/features_bg.png"));
    ui::createLabel({.language = titleKey,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT7,
                     .stroke = 2,
                     .pos = kBoxTitle,
                     .parent = &box});
    return box;
}

void TaskResultLevelupLayer::addRemarkBox(double x, const std::string& remarks) {
    Node& box = addBox(x, "sys.open.self");
    Vec2 place = kFirstRemark;
    // A remark may wrap within its width of 270, so the next one starts below its measured height
    // plus 5. After a remark 30 high, the start moves from 36 to 1.
    for (const std::string& remark : split(remarks, ";")) {
        box.addAt<Sprite>(place + Vec2(-20, -12), "common/frame_bg/flag.png");
        const Label& line = ui::createLabel({.txt = remark,
                                             .color = COLOR::FONT1,
                                             .dimensions = {270, 0},
                                             .anchor = Anchor::topLeft,
                                             .pos = place,
                                             .parent = &box});
        place.y -= line.size().height + 5;
    }
}

void TaskResultLevelupLayer::addNextSystemBox(double x, const std::string& pitch) {
    const SystemOpenRow* next = staticData().getSystemOpenByLevel(userInfo().level + 1);
    // Leaving before `addBox` avoids an empty box and doesn't use up a step of the delay.
    if (!next)
        return;
    Node& box = addBox(x, "sys.open.next");
    ui::createSprite({.pic = systemLogo(*next), .pos = kNextLogo, .scale = 0.5, .parent = &box});
    ui::createLabel({.txt = next->name, .color = COLOR::FONT1, .pos = kNextLogo - Vec2(0, 52), .parent = &box});
    ui::createLabel({.txt = pitch,
                     .color = COLOR::FONT1,
                     .dimensions = {220, 0},
                     .anchor = Anchor::left,
                     .pos = kNextPitch,
                     .parent = &box});
}

} // namespace qm
