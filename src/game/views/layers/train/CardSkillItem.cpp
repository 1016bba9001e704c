/*
 * Draws one skill row from a card's data and sends the request to raise that skill. update_UI
 * rebuilds the whole row on each call: a skill with a level gets its cost and a plus button, one
 * at level 0 a line about when it opens. A press on the button goes through raise, which checks
 * the clock, the skill points and the coins before it asks TrainLogic. The row does not repaint
 * itself after that; its owner learns of the result through onRaised_ and calls update_UI again.
 */
#include "game/views/layers/train/CardSkillItem.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/data/card/Training.h"
#include "game/logic/TrainLogic.h"
#include "game/views/public/node/SkillSprite.h"
#include "platform/native/ui/Toast.h"
#include "rules/CardRules.h"
#include "util/LocalTime.h"

namespace qm {
namespace {

// Indexed by skill position, which counts from 1 as in the card's skill and skillId.
constexpr Numbered<const char*, kCardSkills> kOpeningGrades{
    {"", "card.grade.green", "card.grade.blue", "card.grade.purple"}};
constexpr Vec2 kIcon{-200, 0};
constexpr Vec2 kName{-144, 20};
constexpr Vec2 kSecondLine{-144, -20};
constexpr Vec2 kCoin{52, -20};
constexpr Vec2 kPlus{204, 0};
constexpr Vec2 kTooltipCorner{315, 70};

} // namespace

// The row must already have a parent, since addIcon dereferences it to place the tooltip. The card
// must live until the next call, because the plus button keeps a reference to it.
void CardSkillItem::update_UI(const CardInfo& card) {
    const SkillRow& skill = staticData().SkillData.orBlank(card.skillId[position_]);
    const int level = card.skill[position_];
    removeAllChildren();
    add<Sprite>(level > 0 ? "train_ui/skill_row_n.png" : "train_ui/skill_row_d.png");
    addIcon(skill, level);
    ui::createLabel({.txt = skill.name,
                     .size = 25,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .maxWidth = 300,
                     .anchor = Anchor::left,
                     .pos = kName,
                     .parent = this});
    if (level > 0)
        addRaising(card);
    else
        addText(ui::textOf("card.skill.opens",
                           *kOpeningGrades[position_] ? zq::text(kOpeningGrades[position_]) : std::string()),
                20, COLOR::FONT4, kSecondLine);
}

void CardSkillItem::addIcon(const SkillRow& skill, int level) {
    auto& icon = addAt<SkillSprite>(kIcon);
    icon.fun_Refresh(skill.sysId, skill.image, 1, level > 0);
    icon.title = skill.name;
    icon.intro = skill.describe + "\n" + skillEffectText(skill, level);
    icon.enabled_ShowIntro(*parent(), kTooltipCorner, 1);
}

// The button is disabled only by cost.raisable. Shortage of points or coins is left to raise,
// which can tell the player the reason.
void CardSkillItem::addRaising(const CardInfo& card) {
    const SkillCost cost = skillCost(staticData(), card, position_);
    addText(formatText("Lv.%d", card.skill[position_]), 22, COLOR::FONT5, kSecondLine);
    addAt<Sprite>(kCoin, "common/coin.png").setScale(0.8);
    addText(std::to_string(cost.needGold), 22, COLOR::FONT1, kCoin + Vec2(20, 0));
    auto& plus = ui::createButton({.stem = "train_ui/skill_plus", .pos = kPlus, .parent = this},
                                  onRelease([this, &card] { raise(card); }));
    plus.setName(formatText("raise%d", position_));
    plus.setEnabled(cost.raisable);
}

void CardSkillItem::addText(const std::string& text, double size, Color color, Vec2 left) {
    ui::createLabel({.txt = text, .size = size, .color = color, .anchor = Anchor::left, .pos = left, .parent = this});
}

void CardSkillItem::raise(const CardInfo& card) {
    // The press time is stored even if the press is then refused. Two presses within the same
    // clock second count as one, while one late in second 100 and another early in second 101 both
    // pass.
    if (std::exchange(lastPress_, nowSeconds()) == nowSeconds())
        return;
    playEffect(Effect::NormalCommit);
    if (userInfo().skillNum <= 0)
        return ui::pop::show(zq::text("card.skill.points_lack"));
    // The cost is worked out again at the press, not taken from the label. Coins equal to the cost
    // are enough: at a cost of 500, 500 passes and 499 is refused.
    if (userInfo().gold < skillCost(staticData(), card, position_).needGold)
        return ui::pop::show(zq::text("card.coins.lack"));
    logic<TrainLogic>().fun_SkillChange(card.id, position_, whileAlive(onRaised_));
}

} // namespace qm
