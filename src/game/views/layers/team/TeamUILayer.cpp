/*
 * Puts the list of cards beside the team editor and joins the two through list events registered
 * by name. Rows are built and marked from the shared card data, and a selected or tapped row hands
 * its card to the editor. On leaving, the lineup is sent and the editor puts the marks back.
 */
#include "game/views/layers/team/TeamUILayer.h"

#include "frame/managers/ArmatureManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "game/data/card/CardMainInfo.h"
#include "game/logic/TeamLogic.h"
#include "game/views/layers/team/TeamSetLayer.h"
#include "game/views/layers/train/CardListScrollItem.h"
#include "game/views/layers/train/TrainPanel.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "platform/core/Value.h"

namespace qm {
namespace {

/// Null for an item beyond the cards.
const CardInfo* cardOf(const ui::ZoomItem& item) {
    const std::vector<const CardInfo*>& cards = cardMainInfo().CardInfosIndex;
    // Ids count from 1 and the vector from 0: with 8 cards, id 1 gives element 0 and id 9 gives
    // null.
    return item.id() <= std::ssize(cards) ? cards[item.id() - 1] : nullptr;
}

void showTeamMark(ui::ZoomItem& item) {
    // A row that createRow left empty has no card content, so it is passed over.
    if (auto* row = item.content<CardListScrollItem>())
        row->fun_initTeamIndex(row->cardInfo.teamIndex);
}

void createRow(ui::ZoomItem& item) {
    if (markIfEmpty(item, cardMainInfo().CardInfosIndex.size()))
        return;
    item.add<CardListScrollItem>(*cardOf(item));
    showTeamMark(item);
}

} // namespace

TeamUILayer::TeamUILayer() : BaseLayer(kScreen) {
    returnTo("Main", [this] { fun_CloseToMainUiLayer(); });
    ui::addBackdrop(*this, "team_ui/team_bg.jpg");
    addList();
    m_teamSetlayer = add<TeamSetLayer>();
}

void TeamUILayer::addList() {
    auto& events = ZoomScrollListener::fun_Instance();
    // The listeners are registered before the list is made and filled, so that they are in place
    // for its first rows.
    events.fun_regListener("team.create", *this, createRow);
    events.fun_regListener("team.change", *this, showTeamMark);
    events.fun_regListener("team.select", *this, [this](ui::ZoomItem& item) {
        if (!item.isEmpty())
            m_cardsScrollList->fun_indexChange(item.id());
        offer(item);
    });
    events.fun_regListener("team.click", *this, [this](ui::ZoomItem& item) {
        if (!item.isEmpty())
            m_cardsScrollList->fun_movetoIndex(item.index());
        offer(item);
    });
    m_cardsScrollList = addHeroList<ScrollListLayer>(*this, "team");
    m_cardsScrollList->fun_initSort({});
    m_cardsScrollList->fun_initialize(static_cast<int>(cardMainInfo().CardInfosIndex.size()));
    m_cardsScrollList->fun_indexChange(1);
}

void TeamUILayer::offer(const ui::ZoomItem& item) {
    // Empty rows reach this too, as the listeners call it for them as well; the null from cardOf
    // keeps the editor's last card.
    if (const CardInfo* card = cardOf(item))
        m_teamSetlayer->fun_RefreshSelectTeamCardInfo(*card);
}

void TeamUILayer::fun_SetScrollTouch(bool enabled) {
    m_cardsScrollList->fun_setTouch(enabled);
}

void TeamUILayer::updateTeamIndex() {
    m_cardsScrollList->fun_itemChange();
}

void TeamUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
    m_cardsScrollList->fun_SortLayerMoveAction(0.5, 0);
}

void TeamUILayer::fun_exit(int) {
    TeamLogic::sendSetLineup(m_teamSetlayer->getRequestData());
    // The marks follow the stored team, which changes only if the server agrees.
    m_teamSetlayer->restoreTeamMarks();
    ArmatureManager::fun_Instance().fun_RemoveTempArmatureFiles();
    fun_onExitActionWith();
}

} // namespace qm
