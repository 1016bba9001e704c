/*
 * Runs the choice of cards before a sea fight: the book offers cards, the bar holds the chosen
 * ones, and the go button sends what the bar holds. Hiring and starting a fight are each split in
 * two: startHire and startFight send a request, and HireCallback and ReadyCallback carry on once
 * the sea's record has the answer. What must last in between is kept in fields: the tapped helper
 * with his place, the post, and the loading cover, which also marks that a fight was asked for.
 * The constructor makes the book, and initLayer must follow before the screen is used, since it
 * makes the bar.
 */
#include "game/views/layers/sea/ready/SeaReadyUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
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
#include "platform/native/ui/Toast.h"
#include "rules/SeaRules.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kFriendTab = SelectHelperBookLayer::kFirstTab;
constexpr int kOwnTab = kFriendTab + 1;
constexpr int kDialogZ = 20;

/// Those that may go to sea, the strongest first.
CardList seaworthy(CardList cards) {
    // The least level itself is admitted: with a limit of 20, a card of level 20 stays and one of
    // level 19 goes.
    std::erase_if(cards, [](const CardInfo* card) { return card->level < kSeaLeastLevel; });
    return cloneCardSortByCombat(std::move(cards));
}

// The pointers gathered here lead into `helpers` itself, so they hold only while that vector is
// neither replaced nor resized.
CardList seaworthy(const std::vector<CardInfo>& helpers) {
    CardList list;
    for (const CardInfo& helper : helpers)
        list.push_back(&helper);
    return seaworthy(std::move(list));
}

/// The helper of the remembered line-up, as the run keeps him.
const CardInfo* rememberedHelper() {
    const SeaMainInfo& sea = seaInfo();
    if (!sea.friendCard)
        return nullptr;
    // The member id finds the run's own entry, whose state is current, instead of the copy in
    // friendCard. The result is null if no helper was remembered or the run no longer lists him.
    const auto found = std::ranges::find(sea.seaHelperInfos, sea.friendCard->memberId, &CardInfo::memberId);
    return found == sea.seaHelperInfos.end() ? nullptr : &*found;
}

} // namespace

SeaReadyUILayer::SeaReadyUILayer() : LineupScreen(kScreen) {
    returnTo("SeaMain");
    addBook([this](int tag) { bookButtonTapped(tag); }, BookLook::Sea);
    book_->initButton("", {"lchar_hao_you", "task.helper.all"}, "task.helper.all");
}

void SeaReadyUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
}

void SeaReadyUILayer::initLayer(int postId) {
    postId_ = postId;
    const std::vector<const CardInfo*>& own = cardMainInfo().CardInfosIndex;
    newCards = seaworthy(CardList(own.begin(), own.end()));
    newFriendCards = seaworthy(seaInfo().seaHelperInfos);
    // The bar has to exist before showOwnCards, which reads the chosen line-up from it.
    addBar({seaInfo().cacheLineup, rememberedHelper()});
    showOwnCards();
    addPower();
    addGoButton([this] { startFight(); });
}

void SeaReadyUILayer::bookButtonTapped(int tag) {
    playEffect(Effect::NormalCommit);
    // A tag that turned the pages is used up here and is not looked at as a tab.
    if (turnPages(tag))
        return;
    if (tag == kFriendTab)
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

bool SeaReadyUILayer::tileTapped(const CardInfo& card, Vec2 from) {
    // A helper that has not been hired yet is hired first, if the bar has room for him.
    if (card.id == kHelperCardId && !card.isHire && bar_->canSelect() && !bar_->hasFriendCard()) {
        // Both values wait for later steps: startHire takes the member id from the card, and
        // HireCallback starts the flight to the bar from this place.
        hireCardInfo = &card;
        hireCardPosition = from;
        // A dialog still open from an earlier tap goes first, so that hireLayer_ stands for the
        // only one.
        removeNode(hireLayer_);
        auto dialog = std::make_unique<SeaHireDialogLayer>(
            card.levelInfo->needGold, [this] { startHire(); }, [this] { removeNode(hireLayer_); });
        dialog->setPosition(kDesignSize.center());
        hireLayer_ = addChild(std::move(dialog), kDialogZ);
        // Nothing has been placed yet; the helper reaches the bar only when the hire is answered.
        return false;
    }
    return placeCard(card, from);
}

void SeaReadyUILayer::startHire() {
    if (hireCardInfo)
        logic<SeaLogic>().fun_HireSend(hireCardInfo->memberId);
}

void SeaReadyUILayer::HireCallback() {
    // The list is built again before the search, because isHire has to come from the answered
    // record. The helper is then found by that flag and not through hireCardInfo, which was taken
    // before the answer.
    newFriendCards = seaworthy(seaInfo().seaHelperInfos);
    const auto hired = std::ranges::find_if(newFriendCards, [](const CardInfo* card) { return card->isHire; });
    // The bar is checked again, as it may have changed since the tap. Without room the helper
    // stays hired and can be picked from the book.
    if (hired != newFriendCards.end() && bar_->canSelect() && !bar_->hasFriendCard()) {
        bar_->flyIn(**hired, hireCardPosition);
        showPower();
    }
    hireCardInfo = nullptr;
    showHelpers();
}

void SeaReadyUILayer::startFight() {
    const Lineup lineup = bar_->getLineup();
    if (lineup.empty())
        return ui::pop::show(zq::text("task.helper.select"));
    // The cover goes up before the request is sent, because ReadyCallback ignores an answer when
    // there is no cover.
    showLoading();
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
    const Lineup lineup = bar_->getLineup();
    const SeaAdventure* holder = seaInfo().getAdventureInfoById(postId_);
    // The line-up and the holder's cards are stored before the fight screen is entered. The helper
    // is copied by value, and a post without a holder in the record gives an empty list of
    // opponents.
    seaInfo().cacheReadyInfo(lineup.ids, lineup.helper ? std::optional(*lineup.helper) : std::nullopt,
                             holder ? holder->cards : std::vector<SeaOpponentCard>{});
    seaInfo().keepLineup(bar_->getSeaLineup().ids);
    auto* fight = dynamic_cast<SeaFightUILayer*>(fightContainer().enter("SeaFight"));
    // The cast gives null both when no screen was entered and when it is of another type. The
    // cover is then taken down, so that the player can go on here.
    if (!fight) {
        dialogContainer().fun_CloseLayer();
        return;
    }
    fight->setReturnType(returnType);
    fight->setPost(postId_);
    // The fight takes over the cover, which is why this path does not close it as the failed one
    // does.
    fight->setLoadingLayer(*loadingLayer_);
    fight->setScene();
    fight->prevLoadCardArmature();
}

} // namespace qm
