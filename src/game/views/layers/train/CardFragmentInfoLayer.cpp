/*
 * Shows a hero's fragments against the number needed and starts the recruiting. The row draws one
 * hero for the list, while the panel keeps a copy of the selected one, set by update_UI, which its
 * buttons use later. Recruiting checks the fragments first, then asks, and checks the gold only
 * when the player agrees.
 */
#include "game/views/layers/train/CardFragmentInfoLayer.h"

#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/Training.h"
#include "game/logic/TrainLogic.h"
#include "game/views/layers/train/CardListScrollItem.h"
#include "game/views/layers/train/CardWhereOutLayer.h"
#include "game/views/layers/train/CountBar.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "platform/native/ui/Toast.h"
#include "rules/tables/CardRows.h"

namespace qm {

CardFragmentListScrollItem::CardFragmentListScrollItem(const RecruitCandidate& hero) {
    constexpr Vec2 kCount{372, 50};
    addHeroRowFace(*this, hero.num > 0 ? "common/scroll/a_list0_n.png" : "common/scroll/a_list0_d.png", *hero.card, 1);
    addHeroRowStars(*this, hero.card->star);
    const Label& count = ui::createLabel({.txt = formatText("%d/%d", hero.num, hero.cost.starNeedNum),
                                          .size = 24,
                                          .color = isReady(hero) ? COLOR::GREEN2 : COLOR::FONT1,
                                          .maxWidth = 90,
                                          .anchor = Anchor::right,
                                          .pos = kCount,
                                          .parent = this});
    // The count is anchored at its right end, so the icon is placed from the label's left edge and
    // moves out as the text grows.
    addAt<Sprite>({count.boundingBox().x - 18, kCount.y}, "common/piece.png");
    if (isReady(hero))
        addHeroRowBadge(*this);
}

CardFragmentInfoLayer::CardFragmentInfoLayer() : TrainPanel(zq::text("card.recruit.title"), 44) {
    addAt<Sprite>(kPortrait, "common/card_bg/card_bg_1.png");
    portrait_ = addAt<CardSpriteDetial>(kPortrait);
    // Reads hero_ without a check. It relies on update_UI hiding btnWhereOut while no hero is
    // selected.
    strip_ = addAt<FragmentStrip>(TrainPlace::strip, [this] {
        parent()->add<CardWhereOutLayer>(*hero_->card, hero_->num, hero_->cost.starNeedNum, hero_->card->star);
    });
    btnRecruit_ = strip_->addAt<ReadyButton>({190, 0}, zq::text("card.recruit"), [this] { recruit(); });
}

void CardFragmentInfoLayer::update_UI(std::optional<RecruitCandidate> hero) {
    hero_ = hero;
    portrait_->setVisible(hero.has_value());
    strip_->btnWhereOut->setVisible(hero.has_value());
    btnRecruit_->update_action(hero && isReady(*hero));
    // Leaves before the lines below, which need a hero; the portrait has been hidden above.
    if (!hero) {
        btnRecruit_->bgSprite->setPicture("train_ui/starup_n.png");
        return strip_->bar->clear();
    }
    portrait_->fun_Refresh(*hero->card);
    strip_->bar->show(hero->num, hero->cost.starNeedNum);
}

void CardFragmentInfoLayer::recruit() {
    if (!hero_ || !isReady(*hero_))
        return ui::pop::show(zq::text("card.fragments.lack"));
    // The dialog gets its own copy of the hero, so a new selection cannot change what is being
    // confirmed. Gold is compared at the moment of consent, as it may have changed since the
    // question was put.
    askToConfirm(*parent(), ui::textOf("card.recruit.ask", hero_->cost.starNeedGold), [hero = *hero_] {
        if (hero.cost.starNeedGold > userInfo().gold)
            return ui::pop::show(zq::text("card.coins.lack"));
        TrainLogic::fun_MergeCard(hero.card->sysId);
    });
}

} // namespace qm
