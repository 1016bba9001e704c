/*
 * Draws the wheel and keeps the look of its sectors in step with the selection and the player's
 * level. The angle comes from outside, either set directly during a drag or run as an action when
 * the wheel settles. Selecting a sector only restyles it and the one before, while a click opens
 * its screen; both show the lock message if the level is too low.
 */
#include "game/views/layers/main/MenuCircleLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "platform/native/ui/Toast.h"

#include <algorithm>

namespace qm {
namespace {

struct SectorEntry {
    std::string_view picture;
    std::string_view screen;
    /// Of the picture's bottom centre.
    Vec2 place;
};

// The order runs clockwise from the top. It has to match the turn of 60 degrees for each sector,
// and from sector 2 on the numbers of the system rows.
constexpr Numbered<SectorEntry, MenuCircleLayer::kSectors> kEntries{{{
    {"main_ui/adventure_n.png", "TaskMainChapter", {5, 240}},
    {"main_ui/ladder_n.png", "Ladder", {200, 115}},
    {"main_ui/meetwar_n.png", "Encounter", {200, -115}},
    {"main_ui/teambtn_n.png", "SeaMain", {5, -240}},
    {"main_ui/jiaoyi_n.png", "Exchange", {-200, -115}},
    {"main_ui/company_n.png", "Company", {-200, 115}},
}}};

constexpr int kAdventure = 1;
constexpr TutorialStep kMenuNewerIds[] = {TutorialStep::FirstBattle, TutorialStep::WheelAfterFailure,
                                          TutorialStep::ContinueAdventure, TutorialStep::RecruitWheel};
constexpr double kSectorDegrees = 60;
constexpr double kHubTurns = -2;
constexpr double kRestScale = 0.7;
constexpr Color kRestTint{150, 150, 150};
constexpr Color kLockedTint{120, 120, 120};
constexpr Vec2 kLockPlace{187, 110};

/// The adventure is always open. Each other sector has the number of its system.
bool check_LevelLimitPop(int sector) {
    // Sector 1 returns before the lookup, so it needs no row; for others a missing row throws. A
    // level equal to the required one is enough.
    return sector != kAdventure && staticData().SystemOpenData.at(sector).level > userInfo().level;
}

bool show_LevelLimitPop(int sector) {
    const bool locked = check_LevelLimitPop(sector);
    if (locked) {
        const SystemOpenRow& system = staticData().SystemOpenData.at(sector);
        ui::pop::show(ui::textOf("system.locked", system.level, system.name));
    }
    return locked;
}

} // namespace

MenuCircleLayer::MenuCircleLayer() {
    add<Sprite>("main_ui/menubg_1.png");
    mSmallCircleSprite = add<Sprite>("main_ui/menubg_2.png");
    for (int sector = 1; sector <= kSectors; ++sector)
        addSector(sector);
}

void MenuCircleLayer::addSector(int sector) {
    const bool selected = sector == mSelectIndex;
    Sprite& picture = ui::createSprite({.pic = kEntries[sector].picture,
                                        .anchor = Anchor::bottom,
                                        .pos = kEntries[sector].place,
                                        .scale = selected ? 1 : kRestScale,
                                        .parent = this});
    // The pictures stand with their bottoms towards the hub: sector 3 is turned by 120 degrees.
    picture.setRotation((sector - 1) * kSectorDegrees);
    picture.setColor(selected ? Color::white() : kRestTint);
    menuSprite[sector].picture = picture;
    if (check_LevelLimitPop(sector)) {
        // This replaces the tint set above, and the dark tint then stays for as long as the lock
        // does.
        picture.setColor(kLockedTint);
        menuSprite[sector].lock = picture.addAt<Sprite>(kLockPlace, "main_ui/locked.png");
    }
}

NewerManager::Steps MenuCircleLayer::getMenuNewId() {
    const TutorialStep step = tutorial().indexId;
    // An empty set lets callers pass the result on without asking whether the step belongs to the
    // wheel.
    return std::ranges::count(kMenuNewerIds, step) > 0 ? NewerManager::Steps{step} : NewerManager::Steps{};
}

void MenuCircleLayer::Ref_Rotation(double degrees) {
    // A snap that is still running would go on writing its own angle over the one set here.
    stopAllActions();
    mSmallCircleSprite->stopAllActions();
    setRotation(degrees);
    // The hub is a child of the wheel and turns with it. At 30 degrees its own -60 makes -30 on
    // screen, the same speed the other way.
    mSmallCircleSprite->setRotation(kHubTurns * degrees);
}

void MenuCircleLayer::Ref_RotationByAction(double degrees, double seconds) {
    run(act::rotateTo(seconds, degrees));
    mSmallCircleSprite->run(act::rotateTo(seconds, kHubTurns * degrees));
}

void MenuCircleLayer::SelectIndex(int sector, double seconds) {
    if (sector == mSelectIndex)
        return;
    // The old sector has to be restyled before its number is overwritten.
    restyle(mSelectIndex, kRestScale, kRestTint, seconds);
    mSelectIndex = sector;
    restyle(sector, 1, Color::white(), seconds);
    show_LevelLimitPop(sector);
}

void MenuCircleLayer::restyle(int sector, double scale, Color tint, double seconds) {
    const auto& [picture, lock] = menuSprite[sector];
    // A quick change of selection can come while the last scaling and tinting still run; they
    // would pull against the new ones.
    picture->stopAllActions();
    picture->run(act::scaleTo(seconds, scale));
    if (!lock)
        picture->run(act::tintTo(seconds, tint));
}

void MenuCircleLayer::fun_MenuClick(int sector) {
    playEffect(Effect::CommitRoulette);
    if (!show_LevelLimitPop(sector))
        rootContainer().fun_Show(kEntries[sector].screen);
}

void MenuCircleLayer::update_Lock() {
    for (int sector = 1; sector <= kSectors; ++sector) {
        // Locks are only taken off here, never put on.
        if (!check_LevelLimitPop(sector))
            removeNode(menuSprite[sector].lock);
    }
}

} // namespace qm
