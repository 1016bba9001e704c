#include "game/views/layers/sea/ready/SeaReadyUILayer.h"

#include "game/data/card/CardMainInfo.h"
#include "game/data/sea/SeaMainInfo.h"
#include "game/logic/SeaLogic.h"
#include "game/views/layers/combat/sea/SeaFightUILayer.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/lineup/SelectHelperBookLayer.h"
#include "game/views/layers/lineup/SelectHelperLineupLayer.h"
#include "game/views/layers/sea/ready/SeaHireDialogLayer.h"
#include "game/views/public/layer/GameLoadingLayer.h"
#include "managers/AudioManager.h"
#include "managers/LogicSystemManager.h"
#include "managers/constants/Effect.h"
#include "platform/native/ui/Toast.h"
#include "util/ui/Backdrop.h"
#include "util/ui/Factories.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Vec2 kBook{480, 356};
constexpr Vec2 kBar{480, 66};
constexpr Vec2 kPowerTitle{88, 84};
constexpr Vec2 kPowerIcon{40, 48};
constexpr Vec2 kPower{60, 48};
constexpr Vec2 kGoButton{860, 66};
constexpr int kFriendTab = SelectHelperBookLayer::kFirstTab;
constexpr int kOwnTab = kFriendTab + 1;
constexpr int kLeastLevel = 20;
constexpr int kProgressWhileAsking = 11;
constexpr int kDialogZ = 20;

/// Those that may go to sea, the strongest first.
CardList seaworthy(CardList cards) {
    std::erase_if(cards, [](const CardInfo* card) { return card->level < kLeastLevel; });
    return cloneCardSortByCombat(std::move(cards));
}

CardList seaworthy(const std::vector<CardInfo>& cards) {
    CardList list;
    for (const CardInfo& card : cards)
        list.push_back(&card);
    return seaworthy(std::move(list));
}

/// The helper of the remembered line-up, as the run keeps him.
const CardInfo* rememberedHelper() {
    const SeaMainInfo& sea = seaInfo();
    if (!sea.friendCard)
        return nullptr;
    const auto found = std::ranges::find(sea.seaHelperInfos, sea.friendCard->memberId, &CardInfo::memberId);
    return found == sea.seaHelperInfos.end() ? nullptr : &*found;
}

} // namespace

SeaReadyUILayer::SeaReadyUILayer() : BaseLayer(kScreen) {
    returnTo("SeaMain");
    addBackground();
    book_ = addAt<SelectHelperBookLayer>(
        kBook, [this](int tag) { bookButtonTapped(tag); },
        [this](const CardInfo& card, Vec2 from) { return itemAdd(card, from); }, BookLook::Sea);
    book_->initButton("", {"lchar_hao_you", "task.helper.all"}, "task.helper.all");
}

void SeaReadyUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
}

void SeaReadyUILayer::addBackground() {
    ui::addBackdrop(*this, "ladder_ui/rankwar_bg.jpg");
    ui::createSprite({.pic = "task_ui/res/shadowupside_bg.png",
                      .anchor = Anchor::topLeft,
                      .pos = {0, kDesignSize.height},
                      .parent = this});
    ui::createSprite({.pic = "task_ui/res/shadowunder_bg.png", .anchor = Anchor::bottomLeft, .parent = this});
}

void SeaReadyUILayer::initLayer(int postId) {
    postId_ = postId;
    const std::vector<CardInfo*>& own = cardMainInfo().CardInfosIndex;
    newCards = seaworthy(CardList(own.begin(), own.end()));
    newFriendCards = seaworthy(seaInfo().seaHelperInfos);
    const Lineup remembered{seaInfo().cacheLineup, rememberedHelper()};
    bar_ = addAt<SelectHelperLineupLayer>(
        kBar, [this](const CardInfo& card) { cardReset(card); }, remembered);
    showOwnCards();
    addPower();
    addGoButton();
}

void SeaReadyUILayer::addPower() {
    ui::createLabel({.language = "task.helper.power", .size = 22, .stroke = 2, .pos = kPowerTitle, .parent = this});
    addAt<Sprite>(kPowerIcon, "common/a_power_icon.png");
    power_ = ui::createLabelBMFont(
        {.font = "fonts/power_num.fnt", .anchor = Anchor::left, .pos = kPower, .scale = 0.7, .parent = this});
    showPower();
}

void SeaReadyUILayer::addGoButton() {
    Button& button = ui::createButton({.norPic = "task_ui/res/go_t.png", .pos = kGoButton, .parent = this},
                                      onRelease([this] { startFight(); }));
    button.run(act::forever(act::sequence({act::moveBy(1.5, {25, 0}), act::delay(0.4), act::place(kGoButton)})));
}

void SeaReadyUILayer::bookButtonTapped(int tag) {
    using Book = SelectHelperBookLayer;
    playEffect(Effect::NormalCommit);
    if (tag == Book::kNextArrow || tag == Book::kPreviousArrow)
        book_->refreshData(tag == Book::kNextArrow ? Book::Turn::Forward : Book::Turn::Back, bar_->getLineup());
    else if (tag == kFriendTab)
        showHelpers();
    else if (tag == kOwnTab)
        showOwnCards();
}

void SeaReadyUILayer::showOwnCards() {
    book_->initialData(newCards, bar_->getLineup(), true);
}

void SeaReadyUILayer::showHelpers() {
    book_->initialData(newFriendCards, bar_->getLineup(), true, BookMode::Friend);
}

bool SeaReadyUILayer::itemAdd(const CardInfo& card, Vec2 from) {
    const bool helper = card.id == kHelperCardId;
    if (!bar_->canSelect()) {
        ui::pop::show(zq::text("task.helper.full"));
        return false;
    }
    if (helper && bar_->hasFriendCard()) {
        ui::pop::show(zq::text("task.helper.friendcard"));
        return false;
    }
    if (helper && !card.isHire) {
        hireCardInfo = &card;
        hireCardPosition = from;
        removeNode(hireLayer_);
        auto dialog = std::make_unique<SeaHireDialogLayer>(
            card.levelInfo->needGold, [this] { startHire(); }, [this] { removeNode(hireLayer_); });
        dialog->setPosition(kDesignSize.center());
        hireLayer_ = addChild(std::move(dialog), kDialogZ);
        return false;
    }
    bar_->flyIn(card, from);
    showPower();
    return true;
}

void SeaReadyUILayer::startHire() {
    if (hireCardInfo)
        logic<SeaLogic>().fun_HireSend(hireCardInfo->memberId);
}

void SeaReadyUILayer::HireCallback() {
    newFriendCards = seaworthy(seaInfo().seaHelperInfos);
    const auto hired = std::ranges::find_if(newFriendCards, [](const CardInfo* card) { return card->isHire; });
    if (hired != newFriendCards.end() && bar_->canSelect() && !bar_->hasFriendCard()) {
        bar_->flyIn(**hired, hireCardPosition);
        showPower();
    }
    hireCardInfo = nullptr;
    showHelpers();
}

void SeaReadyUILayer::cardReset(const CardInfo& card) {
    book_->resetItem(card);
    bar_->removeCard(card);
    showPower();
}

void SeaReadyUILayer::showPower() {
    power_->setText(bar_->combat());
}

void SeaReadyUILayer::startFight() {
    const Lineup lineup = bar_->getLineup();
    if (lineup.empty())
        return ui::pop::show(zq::text("task.helper.select"));
    loadingLayer_ = dialogContainer().fun_ShowLoading();
    loadingLayer_->RefreshInfo(zq::text("loading.info.network"));
    loadingLayer_->RefreshPro(kProgressWhileAsking);
    logic<SeaLogic>()
        .fun_ReadySend(postId_, lineup.helper ? lineup.helper->memberId : 0, lineup.text())
        .onRefused(*this, [this] {
            // The cover would keep the player from the screen.
            if (loadingLayer_)
                dialogContainer().fun_CloseLayer();
        });
}

void SeaReadyUILayer::ReadyCallback() {
    if (!loadingLayer_)
        return; // This screen has asked for no fight.
    SeaMainInfo& sea = seaInfo();
    const Lineup lineup = bar_->getLineup();
    const SeaAdventure* holder = sea.getAdventureInfoById(postId_);
    sea.cacheReadyInfo(lineup.ids, lineup.helper ? std::optional(*lineup.helper) : std::nullopt,
                       holder ? holder->cards : std::vector<SeaOpponentCard>{});
    sea.cacheLineup = bar_->getSeaLineup().ids;
    auto* fight = dynamic_cast<SeaFightUILayer*>(fightContainer().enter("SeaFight"));
    if (!fight) {
        dialogContainer().fun_CloseLayer();
        return;
    }
    fight->setReturnType(returnType);
    fight->setPost(postId_);
    fight->setLoadingLayer(*loadingLayer_);
    fight->setScene();
    fight->prevLoadCardArmature();
}

} // namespace qm
