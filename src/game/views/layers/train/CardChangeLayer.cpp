/*
 * Builds popups that compare two states of a card. The base constructor lays out the veil, the
 * title and both cards, and the derived constructors then add their rows and set the touch
 * handlers that close the popup. Rows stack downwards through a counter in the base, so the order
 * of the addRow calls is the order on screen. The cards are read only during construction; no
 * reference to them is kept.
 */
#include "game/views/layers/train/CardChangeLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardInfo.h"
#include "game/views/layers/train/TrainEffect.h"
#include "game/views/layers/train/TrainPanel.h"
#include "game/views/public/layer/DialogParts.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/SkillSprite.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr char kArrow[] = "task_ui/res/up_list.png";
constexpr Vec2 kTitle{480, 510};
constexpr Vec2 kCards{480, 384};
constexpr Vec2 kToCard{130, 0};
constexpr Vec2 kFirstRow{480, 272};
constexpr double kRowStep = 50;
constexpr Vec2 kSkillPanel{480, 124};
constexpr Color kGainColor{69, 255, 255};

void addText(Node& parent, const std::string& text, double size, Color color, Vec2 left) {
    ui::createLabel(
        {.txt = text, .size = size, .color = color, .anchor = Anchor::left, .pos = left, .parent = &parent});
}

void addCard(Node& parent, const CardInfo& card, Vec2 place) {
    auto& sprite = parent.addAt<CardSprite>(place);
    sprite.initCard(card.type, card.image);
    sprite.initStar(card.star);
    sprite.setScale(1.8);
}

} // namespace

// The veil is added first, so it lies beneath the rest. `touches` refers to its listener, which
// the derived classes fill in after this constructor has run.
CardChangeLayer::CardChangeLayer(std::string_view title, const CardInfo& before, const CardInfo& after)
    : touches(add<Veil>(ui::kDimOpacity).blockTouches()) {
    setZOrder(TrainPlace::confirmZ);
    addAt<Sprite>({480, 320}, "task_ui/res/page_shade.png");
    action_rotateby(ui::createSprite({.pic = "train_ui/radiancy.png", .pos = kTitle, .scale = 0.6, .parent = this}));
    addAt<Sprite>(kTitle, title);
    addCard(*this, before, kCards - kToCard);
    addAt<Sprite>(kCards, kArrow).setScale(1.5);
    addCard(*this, after, kCards + kToCard);
}

Node& CardChangeLayer::addRow(const std::string& before, const std::string& after, Color afterColor) {
    // The counter rises after use: rows land at y 272, 222 and 172.
    Node& row = addAt(kFirstRow - Vec2(0, kRowStep * rows_++));
    row.add<Sprite>("task_ui/res/teamlevelup_list.png");
    addText(row, before, 22, COLOR::WHITE, {-210, 0});
    row.add<Sprite>(kArrow);
    addText(row, after, 22, afterColor, {44, 0});
    return row;
}

CardUpStarLayer::CardUpStarLayer(const CardInfo& before, const CardInfo& after)
    : CardChangeLayer("train_ui/risingstar.png", before, after) {
    // Closes as soon as a touch begins, unlike CardUpTypeLayer, which waits for the touch to end.
    touches.began = [this](const Touch&) {
        removeFromParent();
        return true;
    };
    // The row itself compares the growth rates; the last argument is how much the attribute has
    // risen, which addGrowth prints in brackets after them.
    addGrowth("card.growth.power", before.powerChange, after.powerChange, after.power - before.power);
    addGrowth("card.growth.intellect", before.intellectualChange, after.intellectualChange,
              after.intellectual - before.intellectual);
    addGrowth("card.growth.agility", before.agilityChange, after.agilityChange, after.agility - before.agility);
}

void CardUpStarLayer::addGrowth(std::string_view nameKey, double before, double after, double gain) {
    const std::string& name = zq::text(nameKey);
    Node& row = addRow(ui::textOf("card.growth", name, before), numberText(after), COLOR::YELLOW);
    addText(row, formatText("(%s+%s)", name, gain), 20, kGainColor, {118, 0});
}

CardUpTypeLayer::CardUpTypeLayer(const CardInfo& before, const CardInfo& after, std::function<void()> onClose)
    : CardChangeLayer("train_ui/bridgingsuccess.png", before, after) {
    // Removal comes last because this closure, and the `onClose` it owns, belong to a listener on
    // the popup. The tutorial moves on before `onClose` runs, so the callback already finds the
    // new step.
    touches.ended = [this, onClose = std::move(onClose)](const Touch&) {
        if (tutorial().indexId == TutorialStep::Advanced)
            tutorial().show_newer({TutorialStep::Advanced});
        onClose();
        removeFromParent();
    };
    addRow(zq::text("card.change.health") + numberText(before.hp), numberText(after.hp), COLOR::WHITE);
    addRow(ui::textOf("card.change.power", before.cardCombat), std::to_string(after.cardCombat), COLOR::WHITE);
    // Skills are looked up by the type reached. A type without an entry, or an id without a row in
    // the table, leaves the popup with its two rows and no skill panel.
    if (!after.skillId.has(after.type))
        return;
    if (const SkillRow* skill = staticData().SkillData.find(after.skillId[after.type]))
        addNewSkill(*skill);
}

void CardUpTypeLayer::addNewSkill(const SkillRow& skill) {
    // The panel is centred at y 124, below the two rows at 272 and 222.
    Node& panel = addAt(kSkillPanel);
    panel.add<Sprite>("train_ui/skillsmask_bg.png");
    panel.addAt<SkillSprite>({-182, 0}).fun_Refresh(skill.sysId, skill.image, 1, true);
    addText(panel, zq::text("card.change.skill") + skill.name, 20, COLOR::YELLOW, {-124, 26});
    ui::createLabel({.txt = skill.describe,
                     .size = 16,
                     .dimensions = {340, 0},
                     .anchor = Anchor::topLeft,
                     .pos = {-124, 4},
                     .parent = &panel});
}

} // namespace qm
