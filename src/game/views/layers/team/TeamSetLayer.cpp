/*
 * Turns touches on a team's five positions into swaps and card changes, on figures kept apart from
 * the stored team. `initTeamSetUi` loads the skeletons and `addFigures` then builds the figures;
 * in between their handles are empty, and requests use the stored codes. A tap leads to `select`,
 * which opens or moves the panel, while a drag ends in `swap` or `slideHome`. `selIndex_` is
 * nonzero just while the panel is open. A card put on a position gets its team mark when the panel
 * moves on or closes.
 */
#include "game/views/layers/team/TeamSetLayer.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/battle/BattleFiles.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/TeamLogic.h"
#include "game/views/layers/team/TeamFigure.h"
#include "game/views/layers/team/TeamInfoBar.h"
#include "game/views/public/layer/CardDialogLayer.h"
#include "game/views/public/node/TeamCardSprite.h"
#include "platform/core/Value.h"
#include "platform/native/ui/Toast.h"
#include "util/Text.h"

#include <algorithm>
#include <memory>

namespace qm {
namespace {

constexpr Vec2 kFormation{448, 0};
// Odd positions form the upper row and even ones the lower, numbered from the right. Neighbours
// stand 90 apart, so touch boxes 80 wide don't overlap.
constexpr Numbered<Vec2, TeamSetLayer::kPositions> kAnchors{
    {{{385, 300}, {295, 180}, {205, 300}, {115, 180}, {25, 300}}}};
constexpr Size kTouchBox{80, 200};
constexpr Rect kDragArea{0, 100, 550, 400};
constexpr double kTapReach = 15;
constexpr Vec2 kPanelOffset{-10, 150};
constexpr Vec2 kTileOffset{50, 50};
constexpr double kTileScale = 0.7;
constexpr double kClosedTile = 0.01;
/// Over everything of the team screen.
constexpr int kDialogZ = 10;

enum DrawOrder { kUpperRow, kLowerRow, kDragged };

int rowOrder(int position) {
    return position % 2 == 0 ? kLowerRow : kUpperRow;
}

const LineupInfo& lineup() {
    return *cardMainInfo().LineupInfo;
}

/// Does nothing for an empty place.
void markCard(const CardInfo* card, int team) {
    if (card)
        cardMainInfo().LineupInfo->markCard(card->id, team);
}

/// With an entry for every position, unless the team is locked.
std::vector<LineupInfo::Entry> entriesOf(int team) {
    auto entries = lineup().getTeamCard(team);
    // A team stored with three entries gets two empty ones, so that positions 4 and 5 can be
    // filled.
    if (entries && std::ssize(*entries) < TeamSetLayer::kPositions)
        entries->resize(TeamSetLayer::kPositions, {LineupSlotCode::empty});
    return entries.value_or(std::vector<LineupInfo::Entry>());
}

AssetEntry skeletonOf(const CardInfo& card) {
    return {kFigureFolder, std::to_string(card.image)};
}

} // namespace

TeamSetLayer::TeamSetLayer() {
    infoBar_ = add<TeamInfoBar>([this](int team) { switchTeam(team); });
    formation_ = addAt(kFormation);
    spinner_ =
        ui::createSprite({.pic = "common/loading.png", .pos = kAnchors[3], .scale = 0.8, .parent = formation_.get()});
    spinner_->run(act::forever(act::rotateBy(1, 360)));
    initTeamSetUi();
    listenTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                   .moved = [this](const Touch& touch) { touchMoved(touch); },
                   .ended = [this](const Touch& touch) { touchEnded(touch); },
                   .cancelled = [this](const Touch&) { slideHome(std::exchange(preIndex_, 0), 0, 0.25); }});
}

void TeamSetLayer::switchTeam(int team) {
    if (!lineup().getTeamCard(team))
        return ui::pop::show(lineup().getLockInfo(team));
    // Has to come before the index changes, as it works on the team being left.
    restoreTeamMarks();
    logic<TeamLogic>().fun_updateTeamIndex();
    selectTeamIndex_ = team;
    initTeamSetUi();
}

void TeamSetLayer::restoreTeamMarks() {
    // The shown cards lose their marks first; in the other order, a card that is also in the
    // stored team would end up without one.
    for (const Handle<TeamFigure>& figure : lineupHeros_) {
        if (figure)
            markCard(figure->card(), 0);
    }
    const LineupInfo::Team& stored = lineup().teams[selectTeamIndex_];
    cardMainInfo().LineupInfo->parseTeam(stored.cardIds.value_or(""), stored.leader, selectTeamIndex_);
}

void TeamSetLayer::initTeamSetUi() {
    infoBar_->showTeam(selectTeamIndex_);
    removeNode(members_);
    members_ = formation_->addChild(std::make_unique<Node>(), -1);
    // A slide cut off with its figure never reaches the call that clears this, and touches would
    // stay refused.
    sliding_ = false;
    ArmatureManager::Entries skeletons;
    for (const auto& [code, card] : entriesOf(selectTeamIndex_)) {
        if (card)
            skeletons.push_back(skeletonOf(*card));
    }
    ArmatureManager::fun_Instance().fun_AsyncParseArmatureFiles(skeletons, Keep::Temporary, *members_,
                                                                [this] { addFigures(); });
}

// A support position gets no figure, so it can't be touched or swapped and keeps its stored code.
// An empty place does get one, which makes it a target for a swap. A panel left open from the
// previous team stays if its position has a figure here.
void TeamSetLayer::addFigures() {
    removeNode(spinner_);
    const std::vector<LineupInfo::Entry> entries = entriesOf(selectTeamIndex_);
    for (int position = 1; position <= kPositions && !entries.empty(); ++position) {
        const auto [code, card] = entries[position - 1];
        if (code == LineupSlotCode::support)
            continue;
        auto& figure = members_->addAt<TeamFigure>(kAnchors[position], card);
        figure.setZOrder(rowOrder(position));
        figure.setLeader(card && card->isLeader);
        lineupHeros_[position] = figure;
    }
    selectedFigure() ? showMode() : closePanel();
}

Value TeamSetLayer::getRequestData() const {
    std::vector<int> codes;
    for (const LineupInfo::Entry& entry : entriesOf(selectTeamIndex_))
        codes.push_back(entry.id);
    // With figures present the leader is read from them alone, starting at 0 for none; before they
    // are loaded the stored leader stands.
    int leader = std::ranges::any_of(lineupHeros_, [](const auto& figure) { return figure.get(); })
                     ? 0
                     : lineup().teams[selectTeamIndex_].leader;
    for (int position = 1; position <= kPositions; ++position) {
        if (const TeamFigure* figure = lineupHeros_[position].get()) {
            codes[position - 1] = figure->card() ? figure->card()->id : LineupSlotCode::empty;
            leader = figure->isLeader() ? codes[position - 1] : leader;
        }
    }
    return {{"index", selectTeamIndex_}, {"leader", leader}, {"cardIds", join(codes)}};
}

// Tests the anchors rather than the figures, so a dragged figure doesn't hide the position beneath
// it. Position 1 answers from x 345 to 425 and y 300 to 500.
int TeamSetLayer::positionAt(Vec2 worldPoint) const {
    const Vec2 point = formation_->toLocal(worldPoint);
    for (int position = 1; position <= kPositions; ++position) {
        if (lineupHeros_[position] &&
            Rect(kAnchors[position] - kTouchBox.at(Anchor::bottom), kTouchBox).contains(point))
            return position;
    }
    return 0;
}

// Takes one touch at a time, on an idle team and while no figure slides. The selected position is
// refused, as the panel is already there.
bool TeamSetLayer::touchBegan(const Touch& touch) {
    const int position = positionAt(touch.location);
    if (lineup().getStatus(selectTeamIndex_) != TeamStatus::Idle || sliding_ || preIndex_ != 0 || position == 0 ||
        position == selIndex_)
        return false;
    preIndex_ = position;
    return true;
}

void TeamSetLayer::touchMoved(const Touch& touch) {
    TeamFigure* figure = lineupHeros_[preIndex_].get();
    if (panel_ || !figure)
        return;
    const Vec2 place = figure->position() + touch.delta();
    figure->setPosition(std::clamp(place.x, kDragArea.x, kDragArea.right()),
                        std::clamp(place.y, kDragArea.y, kDragArea.top()));
    figure->setZOrder(kDragged);
}

void TeamSetLayer::touchEnded(const Touch& touch) {
    // Cleared ahead of the early returns, or the next touch would be refused.
    const int position = std::exchange(preIndex_, 0);
    const TeamFigure* figure = lineupHeros_[position].get();
    if (!figure)
        return;
    // With the panel open the figures stand still, and the panel moves on to the position touched.
    if (panel_) {
        if (verifyCanSelect(position))
            select(position);
        return;
    }
    if (const int target = positionAt(touch.location); target != 0 && target != position)
        return swap(position, target);
    // A drag of (9, 9) is about 12.7 long and still counts as a tap; one of (9, 12) is exactly 15
    // and doesn't.
    if ((figure->position() - kAnchors[position]).length() < kTapReach && verifyCanSelect(position))
        select(position);
    slideHome(position, 0, 0.25);
}

void TeamSetLayer::swap(int dragged, int target) {
    std::swap(lineupHeros_[dragged], lineupHeros_[target]);
    lineupHeros_[dragged]->setZOrder(rowOrder(dragged));
    lineupHeros_[dragged]->run(act::moveTo(0.25, kAnchors[dragged]));
    slideHome(target, 0.2, 0.1);
}

void TeamSetLayer::slideHome(int position, double delay, double seconds) {
    TeamFigure* figure = lineupHeros_[position].get();
    if (!figure)
        return;
    sliding_ = true;
    figure->run(act::sequence({act::delay(delay), act::moveTo(seconds, kAnchors[position]), act::call([=, this] {
                                   figure->setZOrder(rowOrder(position));
                                   sliding_ = false;
                               })}));
}

// With room for three heroes and three in place, an empty position is refused, but an occupied one
// opens, since replacing its hero adds none.
bool TeamSetLayer::verifyCanSelect(int position) const {
    if (lineupHeros_[position]->card() || heroCount() < lineup().combatPlayerNum)
        return true;
    ui::pop::show(lineup().getLockInfo(1));
    return false;
}

void TeamSetLayer::select(int position) {
    // Works on the position still in `selIndex_`, so it precedes the change.
    joinSelectedCard();
    selIndex_ = position;
    const Vec2 place = kAnchors[position] + kPanelOffset;
    if (!panel_) {
        panel_ = formation_->addAt<CardOperateLayer>(place, [this](auto command) { onCommand(command); });
        // A card from the list that is still in no team goes onto the position as soon as the
        // panel opens.
        if (tempSelectCard_ && tempSelectCard_->teamIndex == 0)
            updateCardArmature(*tempSelectCard_);
    }
    // It shows the new position's buttons only once it has faded out where it stood.
    panel_->stopAllActions();
    panel_->run(act::sequence({act::fadeTo(0.3, 0), act::call([this] {
                                   if (selectedFigure())
                                       showMode();
                               }),
                               act::place(place), act::fadeTo(0.3, 255)}));
}

void TeamSetLayer::showMode() {
    panel_->setMode(*selectedFigure(), heroCount());
}

void TeamSetLayer::onCommand(CardOperateLayer::Command command) {
    using enum CardOperateLayer::Command;
    const TeamFigure* figure = selectedFigure();
    if (!figure)
        return;
    switch (command) {
    case Leader:
        setLeader(figure);
        break;
    case Detail:
        parent()->addChild(std::make_unique<CardDialogLayer>(zq::text("card.info.herotag"), *figure->card()), kDialogZ);
        break;
    case Reset:
        resetSelectToEmpty();
        break;
    case Close:
        // Leaves at once, since `showMode` would go through the panel just removed.
        return closePanel();
    }
    showMode();
}

// Null takes the lead from every figure; otherwise one figure at most keeps it.
void TeamSetLayer::setLeader(const TeamFigure* leader) {
    for (const Handle<TeamFigure>& figure : lineupHeros_) {
        if (figure)
            figure->setLeader(figure == leader);
    }
}

void TeamSetLayer::resetSelectToEmpty() {
    TeamFigure& figure = *selectedFigure();
    markCard(figure.card(), 0);
    figure.show(nullptr);
    if (!figure.isLeader())
        return;
    // The figure was emptied above, so it can't be its own heir. With heroes on 2 and 4 and the
    // leader taken from 2, position 4 leads.
    const auto heir = std::ranges::find_if(lineupHeros_, [](const auto& each) { return each && each->card(); });
    setLeader(heir == lineupHeros_.end() ? nullptr : heir->get());
}

// The card stays unmarked while it is tried, so another can replace it before the panel moves on.
// Its address is kept here and in the figure, so it must outlive that use.
void TeamSetLayer::fun_RefreshSelectTeamCardInfo(const CardInfo& card) {
    if (card.teamIndex != 0) {
        tempSelectCard_ = nullptr;
    } else if (selectedFigure()) {
        tempSelectCard_ = &card;
        updateCardArmature(card);
        showMode();
    }
}

void TeamSetLayer::updateCardArmature(const CardInfo& card) {
    TeamFigure& figure = *selectedFigure();
    if (figure.card() == &card)
        return;
    markCard(figure.card(), 0);
    // Loaded directly, not in the background, as `show` needs the skeleton at once.
    ArmatureManager::fun_Instance().fun_DirectorParseArmatureFile(skeletonOf(card), Keep::Temporary);
    figure.show(&card);
}

// Call it while `selIndex_` still names the position being left. A card that already has a team
// isn't marked again.
void TeamSetLayer::joinSelectedCard() {
    const TeamFigure* figure = selectedFigure();
    if (!figure)
        return;
    if (figure->card() && figure->card()->teamIndex == 0)
        markCard(figure->card(), selectTeamIndex_);
    logic<TeamLogic>().fun_updateTeamIndex();
}

void TeamSetLayer::closePanel() {
    joinSelectedCard();
    removeNode(panel_);
    selIndex_ = 0;
}

// Support positions have no figure and so aren't counted.
int TeamSetLayer::heroCount() const {
    return static_cast<int>(std::ranges::count_if(lineupHeros_, [](const auto& each) { return each && each->card(); }));
}

TeamFigure* TeamSetLayer::selectedFigure() const {
    return selIndex_ == 0 ? nullptr : lineupHeros_[selIndex_].get();
}

// Narrows the figures for 0.3 seconds and then lets tiles open in their place, like cards turned
// over. The tiles show the stored team, so the marks of unsaved changes are dropped first.
void TeamSetLayer::cardReplace() {
    closePanel();
    restoreTeamMarks();
    infoBar_->showStatus(selectTeamIndex_);
    for (Node* member : members_->children())
        member->run(act::scaleTo(0.3, kClosedTile, kTileScale));
    members_->run(act::sequence({act::delay(0.3), act::call([this] { addTiles(); })}));
}

void TeamSetLayer::addTiles() {
    // This also empties the figure handles, so `getRequestData` then gives the stored codes.
    members_->removeAllChildren();
    std::vector<LineupInfo::Entry> entries = entriesOf(selectTeamIndex_);
    entries.resize(kPositions);
    for (int position = 1; position <= kPositions; ++position) {
        const auto [code, card] = entries[position - 1];
        auto& tile = members_->addAt<TeamCardSprite>(kAnchors[position] + kTileOffset);
        tile.setZOrder(rowOrder(position));
        tile.fun_RefreshWidthCardInfo(card ? card->cardInfo : nullptr, false, card ? card->level : 0);
        if (code == LineupSlotCode::support)
            tile.fun_RefreshSupperCard();
        if (card && card->isLeader)
            tile.fun_initLeaderCardTag();
        tile.setScale(kClosedTile, kTileScale);
        tile.run(act::scaleTo(0.5, kTileScale));
    }
}

} // namespace qm
