/*
 * Lets the player fill a line-up from own cards or friends' cards and asks the server for the
 * battle. Own cards are shown at once, while friends' cards are requested and reach the book in
 * fun_selectHelperCallback. startBattle puts up the loading layer and sends the request;
 * fun_combatReadyCallback then hands section and loading layer to the fight screen. loadingLayer_
 * also marks that a request is under way.
 */
#include "game/views/layers/task/SelectHelperUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/UserConfigManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/TaskLogic.h"
#include "game/views/layers/combat/pve/CombatFightLayer.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/lineup/SelectHelperBookLayer.h"
#include "game/views/layers/lineup/SelectHelperLineupLayer.h"
#include "game/views/public/layer/GameLoadingLayer.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

constexpr int kFriendTab = SelectHelperBookLayer::kFirstTab;
constexpr int kOwnTab = kFriendTab + 1;

} // namespace

void SelectHelperUILayer::open(SectionEntry section, std::string returnType) {
    // If the container returns no screen of this type, the cast gives null and the section is
    // dropped.
    if (auto* screen = dynamic_cast<SelectHelperUILayer*>(fightContainer().leave(kScreen.id))) {
        screen->section_ = std::move(section);
        screen->setReturnType(std::move(returnType));
    }
}

SelectHelperUILayer::SelectHelperUILayer() : LineupScreen(kScreen) {
    // Just a first value: open() replaces it with the caller's return screen.
    returnTo("Main");
    addBook([this](int tag) { bookButtonTapped(tag); });
    addBar({UserConfigManager::fun_Instance().Data.taskLineup.value_or(std::vector<int>{})});
    // Has to follow addBook and addBar, since it uses both the book and the line-up on the bar.
    showOwnCards();
    addPower();
    addBattleButton();
}

void SelectHelperUILayer::fun_enter(int) {
    tutorial().show_newer(
        {TutorialStep::FirstTile, TutorialStep::SecondTile, TutorialStep::ThirdTile, TutorialStep::StartBattle});
    fun_onEnterAction(0.2);
}

void SelectHelperUILayer::addBattleButton() {
    Button& button = addGoButton([this] { startBattle(); });
    display::startAnimation(
        button,
        {.folder = "movie/task/", .prefix = "eff_newer_108", .count = 8, .loop = true, .pos = button.size().center()});
}

void SelectHelperUILayer::bookButtonTapped(int tag) {
    playEffect(Effect::NormalCommit);
    // Page buttons share this handler with the tabs. A tag that turned a page goes no further.
    if (turnPages(tag))
        return;
    if (tag == kFriendTab)
        logic<TaskLogic>().fun_SelectHelperSend();
    else if (tag == kOwnTab)
        showOwnCards();
}

void SelectHelperUILayer::showOwnCards() {
    const std::vector<const CardInfo*>& own = cardMainInfo().CardInfosIndex;
    book_->initialData(cloneCardSortByCombat({own.begin(), own.end()}), bar_->getLineup(), true);
}

void SelectHelperUILayer::fun_selectHelperCallback() {
    CardList helpers;
    // The loop must take references: the list keeps the cards' addresses, and those of loop copies
    // would dangle.
    for (const CardInfo& card : taskMainInfo().HelperCards)
        helpers.push_back(&card);
    book_->initialData(cloneCardSortByCombat(std::move(helpers)), bar_->getLineup(), true, BookMode::Friend);
}

void SelectHelperUILayer::startBattle() {
    const Lineup lineup = bar_->getLineup();
    if (lineup.empty())
        return ui::pop::show(zq::text("task.helper.select"));
    if (!section_)
        return;
    // Not every way in has checked the energy: the activity sections open this screen without
    // asking. Exactly the needed amount is enough.
    if (section_->sectionData->needEnergy > userInfo().energy) {
        ui::pop::show(zq::text("task.select.energylack"));
        return fun_Notifier(LOGIC::MENU, LOGIC_ACTION::ShowBuyEnergy);
    }
    // Comes after all the refusals, because a loading layer left by a refused start would make
    // fun_combatReadyCallback take a reply for its own.
    showLoading();
    // A memberId of 0 stands for a line-up without a helper.
    const CombatReadyRequest request{section_->mainId, lineup.helper ? lineup.helper->memberId : 0, lineup.text()};
    logic<TaskLogic>().fun_CombatReadySend(request);
}

void SelectHelperUILayer::fun_combatReadyCallback() {
    if (!loadingLayer_)
        return; // This screen has asked for no battle.
    // Saved when the server has answered, not when the button is tapped, so a line-up whose start
    // fails does not replace the last one.
    UserConfigManager::fun_Instance().updateTaskLineup(bar_->getLineup().ids);
    auto* fight = dynamic_cast<CombatFightLayer*>(fightContainer().enter("CombatFight"));
    if (!fight)
        return removeNode(loadingLayer_);
    fight->setReturnType(returnType);
    fight->setSection(*section_->sectionData, section_->star);
    fight->setLoadingLayer(*loadingLayer_);
    // Comes last, when the fight has its return screen, its section and the loading layer.
    fight->prevLoadCardArmature();
}

} // namespace qm
