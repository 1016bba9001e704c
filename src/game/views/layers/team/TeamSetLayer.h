#pragma once

#include "game/views/layers/team/CardOperateLayer.h"
#include "rules/LineupRules.h"
#include "util/Numbered.h"

#include <vector>

namespace qm {

class CardInfo;
class TeamFigure;
class TeamInfoBar;
class Value;

/// The team editor, on the design area. It shows one stored team as five figures, which the player swaps by dragging
/// and replaces through the operation panel. It marks the cards with their team as the player works, through the team
/// record; the stored team changes only when the server accepts `getRequestData`.
class TeamSetLayer : public Node {
public:
    static constexpr int kPositions = kTeamPositions;

    TeamSetLayer();

    /// While the panel is open, puts a card that is in no team on the selected position.
    void fun_RefreshSelectTeamCardInfo(const CardInfo& card);
    /// The fields of the request that stores the team shown. A position without a figure keeps its stored code.
    Value getRequestData() const;
    /// Gives the cards the marks of the stored team again.
    void restoreTeamMarks();
    /// Shows the team as five card tiles in place of the figures. No control calls it.
    void cardReplace();

private:
    void switchTeam(int team);
    void initTeamSetUi();
    void addFigures();
    void addTiles();

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    /// 0 beside every figure.
    int positionAt(Vec2 worldPoint) const;
    void swap(int dragged, int target);
    /// Refuses touches until the figure of that position stands on it.
    void slideHome(int position, double delay, double seconds);

    /// Tells the player when the team has no room for another hero.
    bool verifyCanSelect(int position) const;
    void select(int position);
    void showMode();
    void onCommand(CardOperateLayer::Command command);
    void setLeader(const TeamFigure* leader);
    void resetSelectToEmpty();
    void updateCardArmature(const CardInfo& card);
    void joinSelectedCard();
    void closePanel();
    int heroCount() const;
    /// Null while the panel is closed, and while the figures are loading.
    TeamFigure* selectedFigure() const;

    int selectTeamIndex_ = 1;
    Handle<TeamInfoBar> infoBar_;
    Handle<Node> formation_;
    /// Holds the figures, or the tiles, of the team shown.
    Handle<Node> members_;
    Handle<Node> spinner_;
    Numbered<Handle<TeamFigure>, kPositions> lineupHeros_;
    Handle<CardOperateLayer> panel_;
    /// The position of the panel, and that under the current touch; 0 for none.
    int selIndex_ = 0;
    int preIndex_ = 0;
    /// The card last put on a position from the list.
    const CardInfo* tempSelectCard_ = nullptr;
    bool sliding_ = false;
};

} // namespace qm
