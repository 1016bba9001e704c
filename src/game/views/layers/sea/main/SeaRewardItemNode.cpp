/*
 * Builds one reward cell in steps: the constructor lays the ground, one of the picture methods
 * puts the item on it, and `initNum` may add a count. Cards, equipment and props also pass through
 * `describe`, which gives them a tooltip, whereas gold and rare metal have none.
 */
#include "game/views/layers/sea/main/SeaRewardItemNode.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/ItemIntro.h"
#include "game/views/public/node/PropSprite.h"

namespace qm {
namespace {

constexpr double kCoinTurnSeconds = 4;
constexpr Vec2 kCount{48, -44};
/// The tooltip hangs below and to the left of the cell.
constexpr Vec2 kIntroOffset{-20, -40};
constexpr int kIntroZ = 50;

} // namespace

SeaRewardItemNode::SeaRewardItemNode(Node& host) : host_(host) {
    setSize(kSize);
    // Opacity is passed down here and by the ground, so that fading the cell fades its contents as
    // well.
    setCascadeOpacity(true);
    add<Sprite>("bag_ui/samplebox_bg.jpg").setCascadeOpacity(true);
}

void SeaRewardItemNode::initGold() {
    // Only the back picture turns, one round in 4 seconds; the coin added after it lies still on
    // top.
    add<Sprite>("sea/coin3_bg.png").run(act::forever(act::rotateBy(kCoinTurnSeconds, 360)));
    add<Sprite>("sea/coin3.png");
}

void SeaRewardItemNode::initRareMetal() {
    add<Sprite>("sea/raremetal.png");
}

void SeaRewardItemNode::initCard(int cardId, bool fragment) {
    auto& card = add<CardSprite>();
    card.initCardWithId(cardId);
    if (fragment)
        card.initFragment();
    // Without a row in the static data the card is still shown, but gets no tooltip.
    if (const CardRow* row = staticData().CardData.find(cardId))
        describe(card, row->name, row->background);
}

void SeaRewardItemNode::initEquip(int equipId, bool fragment) {
    auto& equip = add<EquipSprite>();
    equip.init(equipId);
    if (fragment)
        equip.initFragment();
    if (const EquipmentRow* row = staticData().EquipmentData.find(equipId))
        describe(equip, row->name, row->remark);
}

void SeaRewardItemNode::initProp(int propId) {
    auto& prop = add<PropSprite>();
    prop.initProp(propId);
    if (const PropsRow* row = staticData().PropsData.find(propId))
        describe(prop, row->name, row->remark);
}

void SeaRewardItemNode::describe(IconNode& item, std::string_view name, std::string_view description) {
    item.title = name;
    item.intro = description;
    item.introLook = kRewardIntroLook;
    // The tooltip is attached to the host, not to the cell.
    item.enabled_ShowIntro(*host_, kIntroOffset, kIntroZ);
}

// The higher z keeps the number above the picture. Its corner lies 55 - 48 = 7 points from the
// cell's right edge and 55 - 44 = 11 from the lower one.
void SeaRewardItemNode::initNum(Amount count) {
    ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                           .txt = count,
                           .anchor = Anchor::bottomRight,
                           .pos = kCount,
                           .parent = this,
                           .z = 1});
}

} // namespace qm
