/*
 * Places four buttons around a picture and passes each tap on as a command. The owner has to fade
 * it in, and to call `setMode` again when the figure or the number of heroes changes, since
 * nothing here watches the team.
 */
#include "game/views/layers/team/CardOperateLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/team/TeamFigure.h"

namespace qm {

CardOperateLayer::CardOperateLayer(const std::function<void(Command)>& onCommand) {
    constexpr double kReach = 58;
    setCascadeOpacity(true);
    setOpacity(0);
    add<Sprite>("team_ui/card_effect_0.png");
    // A direction of (-1, 1) puts the button at (-58, 58). The tap handler copies `onCommand`,
    // since the caller's object may be gone when a tap comes.
    const auto addButton = [&](const std::string& stem, Vec2 direction, Command command) -> Button& {
        return ui::createButton({.norPic = stem + "_n.png",
                                 .disPic = command == Command::Close ? "" : stem + "_d.png",
                                 .pos = direction * kReach,
                                 .parent = this},
                                onRelease([onCommand, command] {
                                    playEffect(Effect::NormalCommit);
                                    onCommand(command);
                                }));
    };
    leader_ = addButton("team_ui/teamleader", {-1, 1}, Command::Leader);
    detail_ = addButton("team_ui/memberpro", {1, 1}, Command::Detail);
    reset_ = addButton("team_ui/return", {-1, -1}, Command::Reset);
    addButton("team_ui/memberclear", {1, -1}, Command::Close);
}

// An empty place disables the three buttons kept in handles; Close stays usable.
void CardOperateLayer::setMode(const TeamFigure& figure, int heroesInTeam) {
    const bool isHero = figure.card() != nullptr;
    leader_->setEnabled(isHero && !figure.isLeader());
    detail_->setEnabled(isHero);
    reset_->setEnabled(isHero && heroesInTeam > 1);
}

} // namespace qm
