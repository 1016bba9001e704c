/*
 * Runs the training screen, where a sorted hero list decides which card the tabbed panels show.
 * The constructor builds tabs, panels and list first, then sorts and picks a tab, since those two
 * steps reach into the nodes made before them. List events arrive through `ZoomScrollListener`:
 * creating a place adds its row, and selecting one sets `CurrentSelectCard` and hands it to the
 * panels through `update_UI`. After a change to a card, the skill panel's callback or
 * `fun_CardstarbrokenCallack` refreshes the panels and then the rows. Places in the list count
 * from 1, while `cardDatas_` counts from 0.
 */
#include "game/views/layers/train/TrainSystemUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/ZoomScrollListener.h"
#include "frame/ui/Backdrop.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/Training.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/train/CardAttrInfoLayer.h"
#include "game/views/layers/train/CardChangeLayer.h"
#include "game/views/layers/train/CardListScrollItem.h"
#include "game/views/layers/train/CardSkillLayer.h"
#include "game/views/layers/train/CardUpgradeLayer.h"
#include "game/views/layers/train/HeroInfoLayer.h"
#include "game/views/layers/train/TrainEffect.h"
#include "game/views/layers/train/TrainPanel.h"
#include "game/views/layers/train/TrainReturnLayer.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/layer/ScrollListLayer.h"
#include "game/views/public/layer/SortPicker.h"

namespace qm {
namespace {

constexpr Numbered<const char*, 3> kTabTexts{{"card.tran.daoan", "card.tran.attr", "card.tran.jineng"}};
constexpr Vec2 kFirstTab{516, 549};
constexpr double kTabStep = 164;
// One pass of 18 frames at 0.02 takes 0.36, exactly its stay. The lighting below runs 24 frames at
// the default 0.03, which is 0.72, and stays 0.75. A change of frames or frame time needs a
// matching `seconds`.
constexpr TrainEffect kStarGathering{"train_upstar_1", 18, 0.36, 0.02, true};
constexpr TrainEffect kStarLighting{"train_upstar_2", 24, 0.75};

constexpr Vec2 kSortPanel{204, 240};

/// The orders of the hero list, from the current one. The list starts in one that the picker doesn't offer.
SortPicker::Options cardSortOptions(int current) {
    SortPicker::Options options{.list = "cardsort",
                                .names = {zq::text("train.sort.power"), zq::text("train.sort.level"),
                                          zq::text("train.sort.grade"), zq::text("train.sort.star"),
                                          zq::text("train.sort.fragments")},
                                .panel = "train_ui/a_filter_bg.png",
                                .panelPlace = kSortPanel,
                                .listCorner = {79, 92}};
    // Only 1 to 5 match one of the five names. Any other order, such as the one the list starts
    // in, leaves `first` at its default.
    if (current >= 1 && current <= std::ssize(options.names))
        options.first = current;
    options.decorate = [](Node& picker) {
        constexpr Vec2 kHint{204, 432};
        ui::createSprites(
            picker, "train_ui/",
            {{"search_input.png", {178, 356}}, {"search_n.png", {306, 356}}, {"a_filter_s.png", {204, 270}}},
            Anchor::center);
        ui::createNineSlice({.pic = "bag_ui/price_bg.png", .size = {330, 44}, .pos = kHint, .parent = &picker});
        ui::createLabel({.language = "train.sort.hint", .color = COLOR::FONT7, .pos = kHint, .parent = &picker});
    };
    return options;
}

} // namespace

// `cardDatas_` is a reference to the caller's vector, which must outlive the screen. A sort of
// that vector therefore shows here without a copy, but places in the list then stand for other
// cards.
TrainSystemUILayer::TrainSystemUILayer(const std::vector<const CardInfo*>& cards)
    : BaseLayer(kScreen), cardDatas_(cards) {
    returnTo({}, [this] { goBack(); });
    ui::addBackdrop(*this, "train_ui/bg2.jpg");
    addTabs();
    addPanels();
    addList();
    update_scroll(static_cast<CardOrder>(cardMainInfo().CurrentSortTag), true);
    BtnOperateState(TrainTab::Hero);
}

void TrainSystemUILayer::fun_Inited() {
    tutorial().show_newer({TutorialStep::FirstSlot, TutorialStep::SlotTapped, TutorialStep::Wear,
                           TutorialStep::AdvanceHero, TutorialStep::HeroList, TutorialStep::SectionsAfterTasks,
                           TutorialStep::FragmentsInTraining, TutorialStep::TrainingAfterRecruit,
                           TutorialStep::TrainingLesson});
}

void TrainSystemUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
    list_->fun_SortLayerMoveAction(0.5, 0);
    if (tutorial().indexId == TutorialStep::StarUpButton)
        tutorial().show_newer({TutorialStep::StarUpButton, TutorialStep::StarUpConfirm});
}

void TrainSystemUILayer::fun_exit(int) {
    // The callbacks registered in `addList` capture this screen, so the listeners are removed when
    // it leaves.
    ZoomScrollListener::fun_Instance().fun_removeListener("train");
    fun_onExitActionWith();
}

void TrainSystemUILayer::goBack() {
    if (!returnType.empty()) {
        // The exchange empties `returnType` before the other screen is shown, so one return target
        // is used only once.
        rootContainer().fun_Show(std::exchange(returnType, {}));
        return;
    }
    playEffect(Effect::CloseButton);
    fun_CloseToMainUiLayer();
}

void TrainSystemUILayer::addTabs() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        // The tabs stand at x = 516, 680 and 844. The number of a tab is also its `TrainTab`
        // value, so the texts and the enum must keep the same order.
        btns_[tab] = ui::createButton({.norPic = "train_ui/herostatsbtn_s.png",
                                       .font = {{.txt = zq::text(kTabTexts[tab]), .size = 24}},
                                       .pos = kFirstTab + Vec2((tab - 1) * kTabStep, 0),
                                       .parent = this},
                                      onRelease([this, tab] {
                                          playEffect(Effect::ChangeTag);
                                          BtnOperateState(static_cast<TrainTab>(tab));
                                      }));
    }
}

void TrainSystemUILayer::addPanels() {
    mHeroInfoLayer = add<HeroInfoLayer>(*this);
    mCardAttrInfoLayer = add<CardAttrInfoLayer>();
    // A change made in the skill panel can alter what the other panels and the list show, so the
    // callback refreshes both.
    mCardSkillLayer = add<CardSkillLayer>([this] {
        update_UI();
        update_listItem();
    });
    // This layer is a child of the screen and not of a panel, so the strip's place is shifted by
    // the panel's origin: (408 + 272, 4 + 59) = (680, 63).
    mCardUpgradeLayer = addAt<CardUpgradeLayer>(TrainPlace::panel.origin() + TrainPlace::strip);
}

void TrainSystemUILayer::addList() {
    auto& events = ZoomScrollListener::fun_Instance();
    events.fun_regListener("train.create", *this, [this](ui::ZoomItem& item) { OnScrollItemCreate(item); });
    events.fun_regListener("train.select", *this, [this](ui::ZoomItem& item) { OnScrollItemSelect(item); });
    // A click only moves the list to that place. `CurrentSelectCard` changes in the handler of
    // "train.select".
    events.fun_regListener("train.click", *this, [this](ui::ZoomItem& item) {
        if (!item.isEmpty())
            list_->fun_movetoIndex(item.index());
    });
    list_ = addHeroList<TrainScrollListLayer>(*this, "train");
    list_->fun_initSort(onRelease([this](Node& button) { onBarButton(button.tag()); }), player().chenk_frament());
}

void TrainSystemUILayer::onBarButton(int tag) {
    playEffect(Effect::ChangeTag);
    if (tag == SortBarListLayer::kFragmentButton) {
        rootContainer().fun_Show("CardFragment");
        return;
    }
    // Every tag but the fragment button's opens the picker. Its choice goes to `update_scroll`
    // without `opening`, so the cards are sorted each time.
    add<SortPicker>(cardSortOptions(cardMainInfo().CurrentSortTag), [this](int order) {
        update_scroll(static_cast<CardOrder>(order));
    }).setZOrder(TrainPlace::pickerZ);
}

void TrainSystemUILayer::BtnOperateState(TrainTab tab) {
    mHeroInfoLayer->setVisible(tab == TrainTab::Hero);
    // The hero tab is made of two layers, which have to be shown and hidden together.
    mCardUpgradeLayer->setVisible(tab == TrainTab::Hero);
    mCardAttrInfoLayer->setVisible(tab == TrainTab::Attributes);
    mCardSkillLayer->setVisible(tab == TrainTab::Skills);
    for (int number = 1; number <= kTabs; ++number) {
        const bool chosen = number == static_cast<int>(tab);
        Button& button = *btns_[number];
        button.setPictures(chosen ? "train_ui/herostatsbtn_n.png" : "train_ui/herostatsbtn_s.png");
        // The chosen tab takes no touches, so a second tap can't replay its sound, and its higher
        // order draws it over its neighbours.
        button.setTouchEnabled(!chosen);
        button.setZOrder(chosen ? 1 : 0);
        button.lbl->setColor(chosen ? COLOR::FONT1 : COLOR::FONT7);
    }
}

void TrainSystemUILayer::update_scroll(CardOrder order, bool opening) {
    cardMainInfo().sortBy(static_cast<int>(order));
    // `takeResort` is asked only at an opening, because the `||` stops short for a choice from the
    // picker. `StarUpFirst` is sorted again in either case.
    const bool due = !opening || cardMainInfo().takeResort();
    if (due || order == CardOrder::StarUpFirst)
        cardMainInfo().sortIndex(order);
    // After a sort the old place may hold another card, so the number and the pointer both go back
    // to the first one. They are set before the list is filled. Without cards the pointer is null
    // and `update_UI` leaves the panels as they are.
    selectedItemId_ = 1;
    CurrentSelectCard = cardDatas_.empty() ? nullptr : cardDatas_.front();
    list_->fun_initialize(static_cast<int>(cardDatas_.size()));
    update_UI();
}

void TrainSystemUILayer::OnScrollItemCreate(ui::ZoomItem& item) {
    if (markIfEmpty(item, cardDatas_.size()))
        return;
    // Id 1 shows `cardDatas_[0]`. An empty place has returned above, as it has no card to index. A
    // place that is created again replaces its old handle in the map.
    items_[item.id()] = item.add<CardListScrollItem>(*cardDatas_[item.id() - 1]);
    items_[item.id()]->update_imgMsg();
}

void TrainSystemUILayer::OnScrollItemSelect(ui::ZoomItem& item) {
    if (item.isEmpty())
        return;
    selectedItemId_ = item.id();
    CurrentSelectCard = cardDatas_[item.id() - 1];
    update_UI();
}

void TrainSystemUILayer::update_UI() {
    if (!CurrentSelectCard)
        return;
    mHeroInfoLayer->fun_Refresh(*CurrentSelectCard);
    mCardSkillLayer->fun_Refresh(*CurrentSelectCard);
    mCardUpgradeLayer->updataCard(*CurrentSelectCard);
    mCardAttrInfoLayer->update_UI(*CurrentSelectCard);
}

void TrainSystemUILayer::update_listItem() {
    if (CardListScrollItem* row = cardItem())
        row->fun_refreshCombat(row->cardInfo.cardCombat, row->cardInfo.star);
    // The map keeps its entries, and a handle in it can be null, so each row is checked before
    // use.
    for (const auto& [place, row] : items_) {
        if (row)
            row->update_imgMsg();
    }
}

CardListScrollItem* TrainSystemUILayer::cardItem() const {
    // The result is null both when the place was never created and when its handle is empty, so
    // callers must check it.
    const auto found = items_.find(selectedItemId_);
    return found == items_.end() ? nullptr : found->second.get();
}

void TrainSystemUILayer::fun_CardstarbrokenCallack(const CardInfo& before, const CardInfo& after) {
    // The panels and rows already show the new star while the effects play.
    update_UI();
    update_listItem();
    // The result layer comes after both effects, 0.36 + 0.75 = 1.11 seconds later. The lambda
    // holds copies of both cards, since the references may no longer be valid by then.
    run(act::sequence({kStarGathering.on(*this, TrainPlace::panel.origin() + TrainPlace::card),
                       kStarLighting.on(*this, mHeroInfoLayer->starPlace(after.star)),
                       act::call([this, before, after] { add<CardUpStarLayer>(before, after); })}));
}

void TrainSystemUILayer::show_CommonConfirmLayer(const std::vector<PropsInfo>& givenBack) {
    if (givenBack.empty())
        return;
    // The box gets no question and no callback, because the list of props placed at its centre is
    // its whole content.
    auto& dialog = add<CommonConfirmLayer>().init("", {}, {.maskClose = false});
    dialog.setZOrder(TrainPlace::confirmZ);
    dialog.addAt<TrainReturnLayer>(kDesignSize.center(), givenBack);
}

} // namespace qm
