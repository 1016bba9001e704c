#include "game/views/layers/task/SelectHelperUILayer.h"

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
#include "managers/AudioManager.h"
#include "managers/LogicSystemManager.h"
#include "managers/NewerManager.h"
#include "managers/SpriteFramesManager.h"
#include "managers/UserConfigManager.h"
#include "managers/constants/Effect.h"
#include "platform/native/ui/Toast.h"
#include "util/ui/Backdrop.h"
#include "util/ui/Factories.h"

namespace qm {
namespace {

constexpr Vec2 kBook{480, 356};
constexpr Vec2 kBar{480, 66};
constexpr Vec2 kPowerTitle{88, 84};
constexpr Vec2 kPowerIcon{40, 48};
constexpr Vec2 kPower{60, 48};
constexpr Vec2 kBattleButton{860, 66};
constexpr int kFriendTab = SelectHelperBookLayer::kFirstTab;
constexpr int kOwnTab = kFriendTab + 1;
constexpr int kProgressWhileAsking = 11;

} // namespace

void SelectHelperUILayer::open(SectionEntry section, std::string returnType) {
    if (auto* screen = dynamic_cast<SelectHelperUILayer*>(fightContainer().leave(kScreen.id))) {
        screen->section_ = std::move(section);
        screen->setReturnType(std::move(returnType));
    }
}

SelectHelperUILayer::SelectHelperUILayer() : BaseLayer(kScreen) {
    returnTo("Main");
    addBackground();
    addBook();
    const Lineup stored{UserConfigManager::fun_Instance().Data.taskLineup.value_or(std::vector<int>{})};
    bar_ = addAt<SelectHelperLineupLayer>(
        kBar, [this](const CardInfo& card) { cardReset(card); }, stored);
    showOwnCards();
    addPower();
    addBattleButton();
}

void SelectHelperUILayer::fun_enter(int) {
    tutorial().show_newer(
        {TutorialStep::FirstTile, TutorialStep::SecondTile, TutorialStep::ThirdTile, TutorialStep::StartBattle});
    fun_onEnterAction(0.2);
}

void SelectHelperUILayer::addBackground() {
    ui::addBackdrop(*this, "ladder_ui/rankwar_bg.jpg");
    ui::createSprite({.pic = "task_ui/res/shadowupside_bg.png",
                      .anchor = Anchor::topLeft,
                      .pos = {0, kDesignSize.height},
                      .parent = this});
    ui::createSprite({.pic = "task_ui/res/shadowunder_bg.png", .anchor = Anchor::bottomLeft, .parent = this});
}

void SelectHelperUILayer::addBook() {
    book_ = addAt<SelectHelperBookLayer>(
        kBook, [this](int tag) { bookButtonTapped(tag); },
        [this](const CardInfo& card, Vec2 from) { return itemAdd(card, from); });
}

void SelectHelperUILayer::addPower() {
    ui::createLabel({.language = "task.helper.power", .size = 22, .stroke = 2, .pos = kPowerTitle, .parent = this});
    addAt<Sprite>(kPowerIcon, "common/a_power_icon.png");
    power_ = ui::createLabelBMFont(
        {.font = "fonts/power_num.fnt", .anchor = Anchor::left, .pos = kPower, .scale = 0.7, .parent = this});
    showPower();
}

void SelectHelperUILayer::addBattleButton() {
    Button& button = ui::createButton({.norPic = "task_ui/res/go_t.png", .pos = kBattleButton, .parent = this},
                                      onRelease([this] { startBattle(); }));
    button.run(act::forever(act::sequence({act::moveBy(1.5, {25, 0}), act::delay(0.4), act::place(kBattleButton)})));
    display::startAnimation(
        button,
        {.folder = "movie/task/", .prefix = "eff_newer_108", .count = 8, .loop = true, .pos = button.size().center()});
}

void SelectHelperUILayer::bookButtonTapped(int tag) {
    using Book = SelectHelperBookLayer;
    playEffect(Effect::NormalCommit);
    if (tag == Book::kNextArrow || tag == Book::kPreviousArrow)
        book_->refreshData(tag == Book::kNextArrow ? Book::Turn::Forward : Book::Turn::Back, bar_->getLineup());
    else if (tag == kFriendTab)
        logic<TaskLogic>().fun_SelectHelperSend();
    else if (tag == kOwnTab)
        showOwnCards();
}

void SelectHelperUILayer::showOwnCards() {
    const std::vector<CardInfo*>& own = cardMainInfo().CardInfosIndex;
    book_->initialData(cloneCardSortByCombat({own.begin(), own.end()}), bar_->getLineup(), true);
}

void SelectHelperUILayer::fun_selectHelperCallback() {
    CardList helpers;
    for (const CardInfo& card : taskMainInfo().HelperCards)
        helpers.push_back(&card);
    book_->initialData(cloneCardSortByCombat(std::move(helpers)), bar_->getLineup(), true, BookMode::Friend);
}

bool SelectHelperUILayer::itemAdd(const CardInfo& card, Vec2 from) {
    if (!bar_->canSelect() || (card.id == kHelperCardId && bar_->hasFriendCard())) {
        ui::pop::show(zq::text(bar_->canSelect() ? "task.helper.friendcard" : "task.helper.full"));
        return false;
    }
    bar_->flyIn(card, from);
    showPower();
    return true;
}

void SelectHelperUILayer::cardReset(const CardInfo& card) {
    book_->resetItem(card);
    bar_->removeCard(card);
    showPower();
}

void SelectHelperUILayer::showPower() {
    power_->setText(bar_->combat());
}

void SelectHelperUILayer::startBattle() {
    const Lineup lineup = bar_->getLineup();
    if (lineup.empty())
        return ui::pop::show(zq::text("task.helper.select"));
    if (!section_)
        return;
    if (section_->sectionData->needEnergy > userInfo().energy) {
        ui::pop::show(zq::text("task.select.energylack"));
        return fun_Notifier(LOGIC::MENU, LOGIC_ACTION::ShowBuyEnergy);
    }
    loadingLayer_ = dialogContainer().fun_ShowLoading();
    loadingLayer_->RefreshInfo(zq::text("loading.info.network"));
    loadingLayer_->RefreshPro(kProgressWhileAsking);

    const CombatReadyRequest request{section_->mainId, lineup.helper ? lineup.helper->memberId : 0, lineup.text()};
    combatMainInfo().cacheCombatReadyData(request);
    logic<TaskLogic>().fun_CombatReadySend(request);
}

void SelectHelperUILayer::fun_combatReadyCallback() {
    if (!loadingLayer_)
        return; // This screen has asked for no battle.
    UserConfigManager::fun_Instance().updateTaskLineup(bar_->getLineup().ids);
    auto* fight = dynamic_cast<CombatFightLayer*>(fightContainer().enter("CombatFight"));
    if (!fight)
        return removeNode(loadingLayer_);
    fight->setReturnType(returnType);
    fight->setSection(*section_->sectionData, section_->star);
    fight->setLoadingLayer(*loadingLayer_);
    fight->prevLoadCardArmature();
}

} // namespace qm
