/*
 * Shows the state of one team around its formation and turns taps on the tabs into calls of
 * `onTab`. A tap selects nothing by itself: the owner decides and calls `showTeam` if the switch
 * goes ahead, so a refused one leaves the tabs as they are. The bar keeps no team number, and both
 * show methods read the lineup when called, so later changes need another call.
 */
#include "game/views/layers/team/TeamInfoBar.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardMainInfo.h"
#include "util/LocalTime.h"

namespace qm {
namespace {

constexpr Vec2 kFirstTab{560, 538};
constexpr double kTabStep = 120;
constexpr Vec2 kSelectedTabShift{0, -6};
constexpr double kOtherTabScale = 0.8;
constexpr Vec2 kStrip{680, 48};
constexpr int kWithHours = 1;

// Team 3 lies at (800, 538), or at (800, 532) while it is selected.
Vec2 tabPlace(int team, bool selected) {
    return kFirstTab + Vec2((team - 1) * kTabStep, 0) + (selected ? kSelectedTabShift : Vec2());
}

} // namespace

TeamInfoBar::TeamInfoBar(const std::function<void(int)>& onTab) {
    addStatusStrip();
    // Team 1 starts with the selected look, but its touches go off only when `showTeam` runs.
    for (int team = 1; team <= tabs_.size(); ++team) {
        tabs_[team] = ui::createButton({.norPic = formatText("team_ui/team%d_n.png", team),
                                        .pos = tabPlace(team, team == 1),
                                        .scale = team == 1 ? 1 : kOtherTabScale,
                                        .parent = this},
                                       onRelease([onTab, team] {
                                           playEffect(Effect::ChangeTag);
                                           onTab(team);
                                       }));
    }
}

// Places are relative to the strip, so the status text at (0, 60) lands at (680, 108) in the bar.
void TeamInfoBar::addStatusStrip() {
    Node& strip = addAt(kStrip);
    ui::createSprites(strip, "",
                      {{"team_ui/a_doing_bg.png", {}},
                       {"common/a_power_icon.png", {-232, 0}},
                       {"team_ui/a_doing_02.png", {-52, 0}},
                       {"team_ui/time_icon.png", {28, 0}}},
                      Anchor::center);
    combat_ = ui::createLabelBMFont(
        {.font = "fonts/power_num.fnt", .anchor = Anchor::left, .pos = {-212, 0}, .parent = &strip});
    ui::createLabel({.language = "sub.time", .color = COLOR::FONT7, .pos = {94, 0}, .parent = &strip});
    time_ =
        ui::createLabel({.txt = convertSecondToTime(3600, kWithHours), .size = 22, .pos = {194, 0}, .parent = &strip});
    status_ = ui::createLabel({.size = 24, .color = COLOR::FONT7, .stroke = 2, .pos = {0, 60}, .parent = &strip});
}

void TeamInfoBar::showTeam(int team) {
    combat_->setText(cardMainInfo().LineupInfo->getCombat(team));
    for (int number = 1; number <= tabs_.size(); ++number) {
        const bool selected = number == team;
        // This keeps `onTab` from hearing the team already shown.
        tabs_[number]->setTouchEnabled(!selected);
        // After a quick second switch, two moves would otherwise pull one tab to different places.
        tabs_[number]->stopAllActions();
        tabs_[number]->run(act::parallel(
            {act::moveTo(0.2, tabPlace(number, selected)), act::scaleTo(0.2, selected ? 1 : kOtherTabScale)}));
    }
}

void TeamInfoBar::showStatus(int team) {
    const LineupInfo& lineup = *cardMainInfo().LineupInfo;
    status_->setText(ui::textOf("team.status", team, lineup.convStatus(team)));
    time_->setText(convertSecondToTime(lineup.convRemainTime(team), kWithHours));
    combat_->setText(lineup.getCombat(team));
}

} // namespace qm
