/*
 * Joins a list of heroes to the panel of the selected one. The list reports through named events:
 * one fills an item, one passes the selection to the panel, and one scrolls to a clicked item.
 * These handlers and update_Data share fragmentInfosIndex_, so the vector has to be renewed before
 * the list is built from it. After a recruit, fun_MergeCardCallback plays the effects, then reveal
 * renews the data and opens the popup.
 */
#include "game/views/layers/train/CardFragmentUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SystemManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/Training.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/train/CardFragmentGet.h"
#include "game/views/layers/train/CardFragmentInfoLayer.h"
#include "game/views/layers/train/CardListScrollItem.h"
#include "game/views/layers/train/TouchBlock.h"
#include "game/views/layers/train/TrainEffect.h"
#include "game/views/layers/train/TrainPanel.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

// The panel gives this place in its own coordinates; adding the panel's origin turns it into the
// screen's, where the effects are drawn.
constexpr Vec2 kPortrait = TrainPlace::panel.origin() + CardFragmentInfoLayer::kPortrait;
constexpr Vec2 kSelectedRow{70, 312};
constexpr Vec2 kEncounterButton{468, 190};
constexpr TrainEffect kFlight{"train_recruit_1", 18, 0.4, 0.03, true};
constexpr TrainEffect kSummoning{"train_recruit_2", 48, 1.4};

} // namespace

CardFragmentUILayer::CardFragmentUILayer() : BaseLayer(kScreen) {
    // The tutorial step is read when the player goes back, not when the screen is built. At two of
    // the steps the way leads to the main screen instead of returnType.
    returnTo("TrainSystem", [this] {
        const TutorialStep step = tutorial().indexId;
        const bool home = step == TutorialStep::Revealed || step == TutorialStep::RecruitWheel;
        rootContainer().fun_Show(home ? "Main" : returnType);
    });
    ui::addBackdrop(*this, "train_ui/bg2.jpg");
    addList();
    panel_ = add<CardFragmentInfoLayer>();
    addEncounterButton();
    // Comes last because it fills both the list and the panel. The encounter button likewise needs
    // the panel, which is its parent.
    update_Data();
}

void CardFragmentUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
    list_->fun_SortLayerMoveAction(0.5, 0);
    tutorial().show_newer({TutorialStep::RecruitAfterTasks, TutorialStep::FragmentList});
}

void CardFragmentUILayer::fun_exit(int) {
    // The name is the common prefix of the three events registered in addList.
    ZoomScrollListener::fun_Instance().fun_removeListener("cardfragment");
    fun_onExitActionWith();
}

void CardFragmentUILayer::addList() {
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("cardfragment.create", *this, [this](ui::ZoomItem& item) {
        // Item ids start at 1 and the vector at 0, so item 1 shows entry 0. Items without a hero
        // are marked empty here, which the select handler checks before it reads the vector.
        if (!markIfEmpty(item, fragmentInfosIndex_.size()))
            item.add<CardFragmentListScrollItem>(fragmentInfosIndex_[item.id() - 1]);
    });
    events.fun_regListener("cardfragment.select", *this, [this](ui::ZoomItem& item) {
        // An empty item leaves the panel on the hero it already shows.
        if (!item.isEmpty())
            panel_->update_UI(fragmentInfosIndex_[item.id() - 1]);
    });
    events.fun_regListener("cardfragment.click", *this,
                           [this](ui::ZoomItem& item) { list_->fun_movetoIndex(item.index()); });
    list_ = addHeroList<TrainScrollListLayer>(*this, "cardfragment");
    list_->fun_initSort();
    ui::createButton({.norPic = "common/scroll/fragment1_n.png",
                      .selPic = "common/scroll/fragment1_s.png",
                      .pos = {180, 28},
                      .parent = list_->SortLayer.get()},
                     onRelease([] {
                         playEffect(Effect::NormalCommit);
                         rootContainer().fun_Show("TrainSystem");
                     }));
}

void CardFragmentUILayer::addEncounterButton() {
    ui::createButton(
        {.norPic = "encounter_ui/war2_pic.png", .pos = kEncounterButton, .scale = 0.85, .parent = panel_.get()},
        onRelease([this] { goToEncounter(); }));
    ui::createLabel({.txt = zq::text("card.fragment.encounter"),
                     .size = 22,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT7,
                     .stroke = 2,
                     .pos = kEncounterButton - Vec2(0, 44),
                     .parent = panel_.get()});
}

void CardFragmentUILayer::update_Data() {
    fragmentInfosIndex_ = recruitList();
    list_->fun_initialize(static_cast<int>(fragmentInfosIndex_.size()));
    // The panel is told even when the list is empty, so that it drops a hero who is no longer
    // listed.
    panel_->update_UI(fragmentInfosIndex_.empty() ? std::nullopt : std::optional(fragmentInfosIndex_.front()));
}

void CardFragmentUILayer::goToEncounter() const {
    playEffect(Effect::NormalCommit);
    const auto [row, open] = SystemManager::isOpenSyetem(GameSystem::Encounter, userInfo().level);
    // A locked system that has a row names the level it needs. Without a row nothing happens, and
    // the same goes for an open system while no hero is selected.
    if (row && !open)
        ui::pop::show(ui::textOf("system.locked", row->level, zq::text("card.fragment.encounter")));
    else if (open && panel_->hero())
        logic<BagLogic>().goto_EncounterWithCardId(panel_->hero()->card->sysId);
}

void CardFragmentUILayer::fun_MergeCardCallback(int cardId) {
    if (tutorial().indexId == TutorialStep::Recruit)
        tutorial().show_newerEnd({TutorialStep::Recruit});
    // The comet may be missing. The sequence below does not depend on it and keeps the same timing
    // without it.
    if (Node* comet = kFlight.start(*this, kSelectedRow)) {
        comet->setRotation(-15);
        comet->run(act::moveTo(kFlight.seconds, kPortrait));
    }
    // The sequence runs on the block itself, and its last step removes it, so the block lasts
    // until the hero is revealed. The first delay equals the comet's flight, which makes the
    // summoning start as the comet reaches the portrait.
    add<TouchBlock>().run(
        act::sequence({act::delay(kFlight.seconds), kSummoning.on(*this, kPortrait), cardFlash(*this, kPortrait),
                       act::call([this, cardId] { reveal(cardId); }), act::remove()}));
}

void CardFragmentUILayer::reveal(int cardId) {
    // The list is renewed first, so it is up to date behind the popup.
    update_Data();
    // Ownership is left at its default of false, so a tap on the card leads on to the figure, and
    // the tutorial continues once the popup's button is pressed. The listener captures nothing and
    // so does not depend on this screen.
    CardFragmentGet::create(cardId).init_BtnOKFunc([] {
        if (tutorial().indexId == TutorialStep::Revealed)
            tutorial().show_newer({TutorialStep::Revealed});
    });
}

} // namespace qm
