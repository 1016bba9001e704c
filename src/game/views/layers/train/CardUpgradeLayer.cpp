/*
 * Shows how far the selected card is from its next star and its next grade, and starts either
 * step. updataCard sets the card and decides which buttons can be used; the handlers then work on
 * that stored card. They check the conditions again at the press and answer a failed one with a
 * message. The card is kept by pointer, so it must outlive its selection.
 */
#include "game/views/layers/train/CardUpgradeLayer.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/data/card/Training.h"
#include "game/logic/TrainLogic.h"
#include "game/views/layers/train/CardWhereOutLayer.h"
#include "game/views/layers/train/CountBar.h"
#include "game/views/layers/train/TrainPanel.h"
#include "platform/native/ui/Toast.h"

namespace qm {

CardUpgradeLayer::CardUpgradeLayer() : FragmentStrip([this] { showWhereOut(); }) {
    btnStarBroken_ = addAt<ReadyButton>({70, 0}, zq::text("card_jin_hua"), [this] { starUp(); });
    btnStarup_ = addAt<ReadyButton>({190, 0}, zq::text("card.upgrade"), [this] { advance(); });
    // Both buttons stay hidden and the source button disabled until updataCard runs, since their
    // handlers dereference card_, which is null until then.
    btnStarBroken_->setVisible(false);
    btnStarup_->setVisible(false);
    btnWhereOut->setEnabled(false);
}

void CardUpgradeLayer::updataCard(const CardInfo& card) {
    card_ = &card;
    bar->show(fragmentsOf(card), card.starNeedNum);
    btnWhereOut->setEnabled(card.star < kTopStar);
    btnStarBroken_->setVisible(card.star < kTopStar);
    // Readiness only changes how the button is presented; the button is shown for any card below
    // the top star, so that a press can explain what is lacking.
    btnStarBroken_->update_action(canStarUp(card) && userInfo().gold >= card.starNeedGold);
    // A toCardId of 0 means that the card has no further grade.
    btnStarup_->setVisible(card.cardBroken->toCardId != 0);
    btnStarup_->update_action(card.wearsAll());
}

void CardUpgradeLayer::showWhereOut() {
    parent()->add<CardWhereOutLayer>(*card_->cardInfo, fragmentsOf(*card_), card_->starNeedNum, card_->star);
}

void CardUpgradeLayer::starUp() {
    if (userInfo().gold < card_->starNeedGold)
        return ui::pop::show(zq::text("card.coins.lack"));
    if (!canStarUp(*card_))
        return ui::pop::show(zq::text("card.star.fragments_lack"));
    askToConfirm(*parent(), ui::textOf("card.star.ask", card_->starNeedGold),
                 [card = card_] { TrainLogic::fun_Cardstarbroken(*card); });
}

void CardUpgradeLayer::advance() {
    if (!card_->wearsAll())
        return ui::pop::show(zq::text("card.upgrade.unequipped"));
    logic<TrainLogic>().fun_cardBroken();
    tutorial().show_newerEnd({TutorialStep::AdvancePanel});
}

} // namespace qm
