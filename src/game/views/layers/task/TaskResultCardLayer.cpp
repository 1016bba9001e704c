/*
 * Shows a row of fighters whose exp bars run from the old progress to the new one. The layer keeps
 * the gains, shows a spinner and asks for the skeletons; when they are parsed, `addCards` replaces
 * the spinner with the fighters. A fighter's constructor prepares the whole run of its bar,
 * including the moment of its cheer.
 */
#include "game/views/layers/task/TaskResultCardLayer.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/ui/Factories.h"
#include "platform/engine/animation/Skeleton.h"

namespace qm {
namespace {

constexpr char kFigureFolder[] = "armature/cards/";
constexpr char kSharedFigure[] = "23";
constexpr Vec2 kBar{0, 204};
constexpr Vec2 kExpText{0, 226};
constexpr Vec2 kBadge{0, 232};
constexpr double kFillSeconds = 0.3;
constexpr double kCheerDelay = 0.4;
constexpr double kCardPitch = 130;
constexpr double kBackRowDrop = 40;

} // namespace

TaskResultCardNode::TaskResultCardNode(const CombatCardLevelupInfo& gain) {
    figure_ = add<Skeleton>(kSharedFigure);
    figure_->setScale(0.55);
    figure_->setSpeed(0.4);
    figure_->play("ready");
    expText_ = ui::createLabel(
        {.txt = formatText("+%d", gain.addExp), .color = COLOR::GREEN, .stroke = 2, .pos = kExpText, .parent = this});

    addAt<Sprite>(kBar, "combat_ui/memberhp_bg.png");
    Progress& bar = ui::createLoadingBar({.pic = "combat_ui/memberexp.png", .pos = kBar, .parent = this});
    bar.setPercent(gain.oldProgress);
    std::vector<Action> steps;
    double from = gain.oldProgress;
    // Each level gained fills the bar to the end, and the last step stops at the current progress.
    // From 40 with two levels gained and 30 as the new progress, the steps are 40 to 100, 0 to 100
    // and 0 to 30, 0.9 seconds in all. With no level gained only the last step remains.
    for (int level = 1; level <= gain.addLevel; ++level) {
        // `std::exchange` hands over the old start and leaves 0, so just the first fill begins at
        // the old progress.
        steps.push_back(act::progressFromTo(kFillSeconds, std::exchange(from, 0), 100));
        // The cheer follows the first fill and isn't repeated for further levels.
        if (level == 1)
            steps.push_back(act::call([this] { celebrateLevelUp(); }));
    }
    steps.push_back(act::progressFromTo(kFillSeconds, from, gain.curProgress));
    bar.run(act::sequence(std::move(steps)));
}

void TaskResultCardNode::celebrateLevelUp() {
    figure_->play("victory");
    // The exp text fades while the badge climbs from half height, 116, to 232, so the badge takes
    // over its place.
    expText_->run(act::sequence({act::delay(kCheerDelay), act::fadeOut(0.3)}));
    Sprite& badge = addAt<Sprite>(kBadge / 2, "task_ui/res/levelup_a.png");
    badge.setOpacity(0);
    badge.run(act::sequence({act::delay(kCheerDelay), act::parallel({act::moveTo(0.3, kBadge), act::fadeIn(0.3)})}));
}

// The gains are stored because `addCards` needs them after the constructor has returned.
TaskResultCardLayer::TaskResultCardLayer(std::vector<CombatCardLevelupInfo> cardExps) : cardExps_(std::move(cardExps)) {
    ui::createSprite({.pic = "common/loading.png", .scale = 0.8, .parent = this})
        .run(act::forever(act::rotateBy(1, 360)));
    ArmatureManager::Entries files{{kFigureFolder, kSharedFigure}};
    for (const CombatCardLevelupInfo& gain : cardExps_)
        files.push_back({kFigureFolder, std::to_string(gain.cardEntity.cardInfo->image)});
    ArmatureManager::fun_Instance().fun_AsyncParseArmatureFiles(files, Keep::Temporary, *this, [this] { addCards(); });
}

void TaskResultCardLayer::addCards() {
    // This takes away the spinner, so it must come before the fighters are added.
    removeAllChildren();
    const int count = static_cast<int>(cardExps_.size());
    for (int index = 0; index < count; ++index) {
        const bool inFront = index % 2 == 0;
        // The first card is the rightmost. Three cards stand at x 130, 0 and -130, four at 195,
        // 65, -65 and -195; dividing by 2.0 keeps the half step that an even count needs. Cards
        // with an odd index are 40 lower and drawn behind.
        const Vec2 place{((count - 1) / 2.0 - index) * kCardPitch, inFront ? 0 : -kBackRowDrop};
        addAt<TaskResultCardNode>(place, cardExps_[index]).setZOrder(inFront ? 1 : 0);
    }
}

} // namespace qm
