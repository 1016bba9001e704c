/*
 * Shows how a replay ended and offers the ways out. The constructor puts up the veil, two empty
 * layers and the back buttons; layerInit later fills the first layer with either the win page or
 * the failure page. A win in an encounter adds fragments, experience and gold, and if the player's
 * level rose, a tap on the veil swaps the win page for the level-up page. Every exit goes through
 * leave.
 */
#include "game/views/layers/combat/pvp/PVPCombatResultLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/battle/BattleFiles.h"
#include "game/data/battle/CombatCardLevelupInfo.h"
#include "game/views/layers/container/FightContainer.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/task/ResultPage.h"
#include "game/views/layers/task/TaskResultCardExpNode.h"
#include "game/views/layers/task/TaskResultLevelupLayer.h"
#include "game/views/public/node/CardSprite.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr int kDimming = 150;
constexpr Vec2 kBackPlace{900, 600};
constexpr Vec2 kNextPlace{870, 64};
constexpr Vec2 kWinPlace{480, 470};
constexpr Vec2 kFailurePlace{480, 500};

constexpr double kCardRowY = 248;
constexpr double kCardPitch = 95;
constexpr double kFirstCardX = -190;
constexpr double kCardRowDelay = 1.1;

constexpr double kDividerY = 176;
constexpr double kDividerDelay = 1;
constexpr double kFragmentRowY = 124;
constexpr double kFragmentPitch = 88;
constexpr double kFragmentLinePitch = 80;
constexpr int kFragmentsALine = 6;
constexpr double kFragmentRowDelay = 1.25;

constexpr double kRewardLineY = 336;
// The delays let the win page build up in steps: this line at 0.8 seconds, the divider at 1, the
// cards at 1.1 and the fragments at 1.25.
constexpr double kRewardLineDelay = 0.8;

} // namespace

PVPCombatResultLayer::PVPCombatResultLayer(std::string returnType) : returnType_(std::move(returnType)) {
    // Brings back the frame that the fight layer hid when it was built.
    layerContainer().showFrame();
    filterLayer_ = add<Veil>(kDimming);
    fightResultLayer_ = filterLayer_->add();
    // Stays empty until a level-up is shown. Being separate, it outlives the removal of the
    // fight's result.
    levelUpLayer_ = filterLayer_->add();
    // The buttons are added here and not with the result, so the player can leave even while the
    // page is still waiting to be filled.
    addWaysBack();
}

void PVPCombatResultLayer::addWaysBack() {
    // Both buttons do the same: they return to the screen the fight was started for.
    const auto back = [this] {
        playEffect(Effect::CloseButton);
        leave(returnType_);
    };
    ui::createButton({.norPic = "top_ui/backtomain_n.png",
                      .selPic = "top_ui/backtomain_s.png",
                      .pos = kBackPlace,
                      .parent = this,
                      .z = 1},
                     onRelease(back));
    ui::createButton({.norPic = "combat_ui/next_section.png", .pos = kNextPlace, .parent = this, .z = 1},
                     onRelease(back));
}

void PVPCombatResultLayer::leave(const std::string& screen) {
    fightContainer().leave(screen);
}

// Only the first call fills the page. A result other than 1 or 0 adds nothing and leaves just the
// veil and the buttons.
void PVPCombatResultLayer::layerInit(PvpKind kind, const PvpFightReply& reply) {
    if (std::exchange(filled_, true))
        return;
    if (reply.fightResult == 1)
        combatWin(kind, reply);
    else if (reply.fightResult == 0)
        combatFialed();
}

void PVPCombatResultLayer::combatWin(PvpKind kind, const PvpFightReply& reply) {
    const display::FrameRun victory{
        .folder = kOtherEffectFolder, .prefix = "combat_win", .count = 10, .shown = 1, .delay = 0.05, .pos = kWinPlace};
    // The animation may yield no sprite, in which case the rest of the page still appears.
    if (Sprite* animation = display::startAnimationNoScale(*fightResultLayer_, victory))
        animation->setZOrder(1);
    addCardRow(reply.cardGains);
    // Other kinds of fight show only the cards' gains.
    if (kind != PvpKind::Encounter)
        return;

    addFragmentRow(reply.reward.fragments);
    addRewardLine(reply.reward);
    // Compares the level now with the one kept in the fight's shared info. The listener sits on
    // the veil, so a tap need not hit anything in particular.
    if (userInfo().level > pvpCombatMainInfo().oldLevel)
        levelupTap_ = &filterLayer_->listenTouches({.ended = [this](const Touch&) { initLevelupLayer(); }});
}

void PVPCombatResultLayer::addCardRow(const std::vector<CombatCardLevelupInfo>& cardExps) {
    const bool anyLevelUp = std::ranges::any_of(cardExps, [](const auto& gain) { return gain.addLevel > 0; });
    // The level-up effect's sheet is requested only when some card has gained a level.
    if (anyLevelUp)
        SpriteFramesManager::fun_Instance().fun_AsyncParseSpriteFramesFile({"movie/common/", "levelup_ef"},
                                                                           Keep::Temporary);
    Node& row = addRisingGroup(*fightResultLayer_, {kDesignSize.width / 2, kCardRowY}, kCardRowDelay);
    // Five cards fill the row evenly, at -190, -95, 0, 95 and 190. Fewer still start from the left
    // and are not centred.
    double x = kFirstCardX;
    for (const CombatCardLevelupInfo& gain : cardExps) {
        row.addAt<TaskResultCardExpNode>({x, 0}, gain);
        x += kCardPitch;
    }
}

void PVPCombatResultLayer::addFragmentRow(const std::vector<FragmentStack>& fragments) {
    Node& row = addRisingGroup(*fightResultLayer_, {kDesignSize.width / 2, kFragmentRowY}, kFragmentRowDelay);
    if (fragments.empty())
        return;
    Sprite& divider = fightResultLayer_->addAt<Sprite>({kDesignSize.width / 2, kDividerY}, "combat_ui/line.png");
    // The divider starts with no width and opens from its middle shortly before the fragments
    // rise.
    divider.setScaleX(0);
    divider.run(act::sequence({act::delay(kDividerDelay), act::scaleTo(0.2, 1, 1)}));
    // Rounds up to whole lines: 6 fragments give (6 + 5) / 6 = 1 line, 7 give 2.
    const int lines = (static_cast<int>(fragments.size()) + kFragmentsALine - 1) / kFragmentsALine;
    for (std::size_t k = 0; k < fragments.size(); ++k) {
        const CardRow* card = staticData().CardData.find(fragments[k].cardId);
        // A fragment whose card is not in the table is passed over. Its place stays empty, since
        // places go by the index in the list.
        if (!card)
            continue;
        const int line = static_cast<int>(k) / kFragmentsALine;
        const int inLine = std::min(kFragmentsALine, static_cast<int>(fragments.size()) - line * kFragmentsALine);
        auto& node = row.addAt<CardSprite>({centredInRow(static_cast<int>(k) % kFragmentsALine, inLine, kFragmentPitch),
                                            kFragmentLinePitch * ((lines - 1) / 2.0 - line)});
        node.initCard(card->type, card->image, kPortraitFocus, card->sysId);
        node.initFragment();
        node.intCurNum(fragments[k].num);
    }
}

void PVPCombatResultLayer::addRewardLine(const Reward& reward) {
    Node& line = addRisingGroup(*fightResultLayer_, {kDesignSize.width / 2, kRewardLineY}, kRewardLineDelay);
    // Collects whatever is shown, so that the line can be centred as one group at the end.
    // Experience or gold of 0 leaves out its icon and label together.
    std::vector<Node*> parts;
    if (reward.exp > 0) {
        // This is the level after the reward, read from the user's present data.
        parts.push_back(&ui::createLabel({.txt = "Lv." + std::to_string(userInfo().level),
                                          .size = 28,
                                          .color = {255, 165, 0},
                                          .stroke = 1,
                                          .parent = &line}));
        parts.push_back(&ui::createSprite({.pic = "task_ui/res/exp_icon.png", .parent = &line}));
        parts.push_back(&ui::createLabel({.txt = "+" + std::to_string(reward.exp),
                                          .size = 28,
                                          .color = COLOR::GREEN,
                                          .stroke = 1,
                                          .parent = &line}));
    }
    if (reward.gold > 0) {
        parts.push_back(&ui::createSprite({.pic = "train_ui/coin_icon.png", .parent = &line}));
        parts.push_back(&ui::createLabel({.txt = "+" + std::to_string(reward.gold),
                                          .size = 28,
                                          .color = COLOR::YELLOW,
                                          .stroke = 1,
                                          .parent = &line}));
    }
    ui::adjustCenterX(parts, 0);
}

void PVPCombatResultLayer::initLevelupLayer() {
    // The listener belongs to the veil, which stays, so without this a second tap would open
    // another level-up page.
    levelupTap_->enabled = false;
    // The ways back are children of this layer and not of the removed one, so they remain usable
    // over the level-up page.
    removeNode(fightResultLayer_);
    levelUpLayer_->addAt<TaskResultLevelupLayer>(kDesignSize.center(), pvpCombatMainInfo());
}

void PVPCombatResultLayer::combatFialed() {
    Sprite& banner = fightResultLayer_->addAt<Sprite>(kFailurePlace + Vec2{0, 130}, "combat_ui/faile_t.png");
    banner.setZOrder(1);
    // The banner drops from 630 to 500, dips to 480 and comes back to rest at 500, the height of
    // kFailurePlace.
    banner.run(act::sequence({act::moveBy(0.1, {0, -130}), act::moveBy(0.05, {0, -20}), act::moveBy(0.05, {0, 20})}));
    // Each suggestion leaves the result as the back buttons do, but for the screen it names
    // instead of the one the fight came from.
    addWaysToImprove(*fightResultLayer_, [this](std::string_view screen) {
        playEffect(Effect::NormalCommit);
        leave(std::string(screen));
    });
}

} // namespace qm
