/*
 * Shows one row per team that has a line-up and hands the player's choice to the line-up data. The
 * constructor asks `LineupInfo` for the teams in turn and gives the rows a callback into `choose`.
 * A row fetches its own power and cards by team number, once, when it is made, so later changes to
 * a team do not reach an open picker.
 */
#include "game/views/public/layer/SelectTeamUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/LineupInfo.h"
#include "game/views/layers/encounter/TeamLineup.h"
#include "rules/LineupRules.h"
#include "util/Text.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr Vec2 kWindow{480, 320};
constexpr double kWindowWidth = 640;
constexpr Vec2 kTitle{480, 548};
constexpr double kRowGap = 15;
constexpr double kFirstRowY = 440;

/// The cards of a team that the player still owns, as a line-up's text.
std::string ownedCardsOf(int team) {
    // Entries without a card are skipped, and a team without a line-up gives an empty list.
    // `value_or` returns a vector of its own, which the loop keeps alive until it ends.
    std::vector<int> ids;
    for (const LineupInfo::Entry& entry :
         cardMainInfo().LineupInfo->getTeamCard(team).value_or(std::vector<LineupInfo::Entry>{})) {
        if (entry.card)
            ids.push_back(entry.id);
    }
    return join(ids);
}

} // namespace

SelectTeamUILayer::SelectTeamUILayer() : WindowDialog({.picture = ui::kWideWindowPicture, .place = kWindow}) {
    ui::createLabel({.language = "lchar_xuan_ze_dui_wu", .color = COLOR::FONT4, .pos = kTitle, .parent = this});
    // Rows are 120 high with a gap of 15, so they stand at 440, 305, 170 and so on. The height
    // moves on just for a row that was added: with teams 1 and 3 open, team 3 takes 305 and no
    // hole is left for team 2.
    double y = kFirstRowY;
    for (int team = 1; team <= kTeams; ++team) {
        if (!cardMainInfo().LineupInfo->getTeamCard(team))
            continue;
        addAt<SelectTeamItemNode>({kWindow.x, y}, team, [this](int chosen) { choose(chosen); });
        y -= SelectTeamItemNode::kSize.height + kRowGap;
    }
    // The height still has its starting value exactly when no row was added, so the comparison of
    // doubles needs no tolerance.
    if (y == kFirstRowY) {
        ui::createLabel({.language = "select_team.none",
                         .size = 24,
                         .color = COLOR::FONT1,
                         .maxWidth = kWindowWidth - 80,
                         .pos = kWindow,
                         .parent = this});
    }
}

// The choice is stored before the window goes. The removal stays last, as the dialog may not
// outlive it.
void SelectTeamUILayer::choose(int team) {
    playEffect(Effect::NormalCommit);
    cardMainInfo().LineupInfo->chooseTeam(team);
    removeFromParent();
}

SelectTeamItemNode::SelectTeamItemNode(int order, std::function<void(int team)> itemClickInvoke) : Node(kSize) {
    setAnchor(Anchor::center);
    ui::createButton({.norPic = "common/select_team/r_team_bg_n.png",
                      .selPic = "common/select_team/r_team_bg_s.png",
                      .disPic = "common/select_team/r_team_bg_s.png",
                      .anchor = Anchor::bottomLeft,
                      .parent = this},
                     onRelease([order, itemClickInvoke = std::move(itemClickInvoke)] { itemClickInvoke(order); }));
    ui::createSprite(
        {.pic = fmt::format("team_ui/team{}_n.png", order), .pos = {56, 88}, .scale = 0.6, .parent = this});
    // The caption ends at 136 and the number starts at 144, so either can change its width without
    // running into the other.
    ui::createLabel({.language = "lchar_zhan_li",
                     .color = Color{220, 30, 30},
                     .anchor = Anchor::right,
                     .pos = {136, 88},
                     .parent = this});
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = cardMainInfo().LineupInfo->getCombat(order),
                           .anchor = Anchor::left,
                           .pos = {144, 88},
                           .scale = 0.6,
                           .parent = this});
    ui::createSprite({.pic = "common/select_team/a_doing_02.png", .pos = {480, 88}, .parent = this});
    auto& strip = addAt<TeamLineup>({100, 8});
    strip.setItemSpacing(80);
    strip.initItem(ownedCardsOf(order));
}

} // namespace qm
