#include "game/views/layers/ladder/LadderSelectUILayer.h"

#include "game/data/card/CardMainInfo.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "game/logic/LadderLogic.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/lineup/SelectHelperBookLayer.h"
#include "game/views/layers/lineup/SelectHelperLineupLayer.h"
#include "managers/AudioManager.h"
#include "managers/UserConfigManager.h"
#include "platform/native/ui/Toast.h"
#include "util/Numbers.h"
#include "util/Text.h"
#include "util/ui/Backdrop.h"
#include "util/ui/Factories.h"

namespace qm {
namespace {

constexpr Vec2 kBook{480, 356};
constexpr Vec2 kBar{480, 66};
constexpr Vec2 kPowerIcon{40, 48};
constexpr Vec2 kPower{60, 48};
constexpr Vec2 kConfirm{860, 66};

std::vector<int> idsOf(const std::string& lineup) {
    std::vector<int> ids;
    for (const std::string& id : split(lineup, ",")) {
        if (!id.empty())
            ids.push_back(toint(id));
    }
    return ids;
}

} // namespace

LadderSelectUILayer::LadderSelectUILayer(LadderLogic& logic) : BaseTitleBodyLayer(kScreen), logic_(logic) {
    returnTo("Ladder", [this] {
        playEffect(Effect::CloseButton);
        // The ladder is shown as it was, without asking the server.
        if (returnType == "Ladder")
            ladderInfo().FillMainData = true;
        rootContainer().fun_Show(returnType);
    });
    ui::addBackdrop(*this, "ladder_ui/rankwar_bg.jpg");
    ui::createSprite({.pic = "task_ui/res/shadowunder_bg.png", .anchor = Anchor::bottomLeft, .parent = this});
}

void LadderSelectUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
}

void LadderSelectUILayer::initLayer() {
    if (book_)
        return;
    const UserConfigManager& options = UserConfigManager::fun_Instance();
    const Lineup start{lineupType_ == Type::Attack ? options.Data.ladderAtkLineup.value_or(std::vector<int>{})
                                                   : idsOf(ladderInfo().defenseLineup)};
    book_ = addAt<SelectHelperBookLayer>(
        kBook, [this](int tag) { bookButtonTapped(tag); },
        [this](const CardInfo& card, Vec2 from) { return itemAdd(card, from); });
    book_->initButton({}, {}, {});
    bar_ = addAt<SelectHelperLineupLayer>(
        kBar, [this](const CardInfo& card) { cardReset(card); }, start);
    const std::vector<CardInfo*>& own = cardMainInfo().CardInfosIndex;
    book_->initialData(cloneCardSortByCombat({own.begin(), own.end()}), bar_->getLineup(), true);

    addAt<Sprite>(kPowerIcon, "common/a_power_icon.png");
    power_ = ui::createLabelBMFont(
        {.font = "fonts/power_num.fnt", .anchor = Anchor::left, .pos = kPower, .scale = 0.7, .parent = this});
    showPower();
    ui::createButton({.norPic = lineupType_ == Type::Attack ? "task_ui/res/go_t.png" : "ladder_ui/ok_t.png",
                      .pos = kConfirm,
                      .parent = this},
                     onRelease([this] { confirm(); }));
}

void LadderSelectUILayer::bookButtonTapped(int tag) {
    using Book = SelectHelperBookLayer;
    playEffect(Effect::NormalCommit);
    if (tag == Book::kNextArrow || tag == Book::kPreviousArrow)
        book_->refreshData(tag == Book::kNextArrow ? Book::Turn::Forward : Book::Turn::Back, bar_->getLineup());
}

bool LadderSelectUILayer::itemAdd(const CardInfo& card, Vec2 from) {
    if (!bar_->canSelect()) {
        ui::pop::show(zq::text("task.helper.full"));
        return false;
    }
    bar_->flyIn(card, from);
    showPower();
    return true;
}

void LadderSelectUILayer::cardReset(const CardInfo& card) {
    book_->resetItem(card);
    bar_->removeCard(card);
    showPower();
}

void LadderSelectUILayer::showPower() {
    power_->setText(bar_->combat());
}

void LadderSelectUILayer::confirm() {
    playEffect(Effect::NormalCommit);
    const Lineup lineup = bar_->getLineup();
    if (lineup.empty())
        return ui::pop::show(zq::text("ladder_lineup_empty"));
    if (lineupType_ == Type::Defense) {
        logic_.saveDefenseLineup(lineup.text());
        return;
    }
    UserConfigManager::fun_Instance().updateLadderAtkLineup(lineup.ids);
    if (fightBtnCallback_)
        fightBtnCallback_(lineup.text());
    else
        logic_.fun_LadderFight(lineup.text());
}

} // namespace qm
