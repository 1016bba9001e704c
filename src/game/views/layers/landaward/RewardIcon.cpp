/*
 * Turns a reward record into an icon, choosing the sprite by the reward's kind. Coins, premium
 * money and exp share a framed picture with a label added here, while props, equipment and heroes
 * use their own sprites and show the amount themselves. The paths meet again at the end for the
 * name, the description and the tooltip, except for exp, which returns early.
 */
#include "game/views/layers/landaward/RewardIcon.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/IconNode.h"
#include "game/views/public/node/PropSprite.h"

namespace qm {
namespace {

constexpr char kCountFont[] = "fonts/item_num_1.fnt";
// For an icon that reaches 40 from its middle, this lies just inside the lower right corner. The
// anchor is the label's bottom right, so longer numbers grow to the left.
constexpr Vec2 kCountCorner{36, -34};

void addCount(Node& icon, Amount value) {
    ui::createLabelBMFont({.font = kCountFont,
                           .txt = value,
                           .anchor = Anchor::bottomRight,
                           .pos = kCountCorner,
                           .parent = &icon,
                           .z = 2});
}

/// Coins, premium money and exp: their picture in the empty frame. The coin and the ingot are the small ones of the
/// heads-up bar, and stand at their own size; the exp seal is drawn large, as the item pictures are.
ButtonLayer& addFramed(Node& parent, const RewardItem& item, Vec2 place) {
    auto& icon = parent.addAt<ButtonLayer>(place, "common/equip/a_eqitem0_bg.png");
    ui::createSprite(
        {.pic = item.picture(), .scale = item.type == RewardKind::exp ? kItemIconScale : 1.0, .parent = &icon});
    addCount(icon, item.value);
    return icon;
}

} // namespace

Node& addRewardIcon(Node& parent, const RewardItem& item, Vec2 place, Node& host, EquipmentBonuses bonuses,
                    Vec2 tooltipOffset) {
    ButtonLayer* button = nullptr;
    switch (item.type) {
    case RewardKind::exp:
        // Exp has nothing to tell.
        return addFramed(parent, item, place);
    case RewardKind::gold:
    case RewardKind::money:
        button = &addFramed(parent, item, place);
        break;
    case RewardKind::prop: {
        auto& prop = parent.addAt<PropSprite>(place);
        prop.intCurNum_BMFont(kCountFont);
        // For props and heroes pic must hold a number, as std::stoi throws on text that doesn't
        // start with one. The framed kinds use picture() instead.
        prop.initProp(item.id, std::stoi(item.pic));
        prop.intCurNum(item.value);
        button = &prop;
        break;
    }
    case RewardKind::equipment:
    case RewardKind::pieces: {
        auto& equipment = parent.addAt<EquipSprite>(place);
        equipment.intCurNum_BMFont(kCountFont);
        equipment.init(item.id);
        equipment.intCurNum(item.value);
        if (item.type == RewardKind::pieces)
            equipment.initFragment();
        // Pieces never list bonuses, whatever the caller asks for; whole equipment does so when
        // the caller passes Listed.
        equipment.isEquip = item.type == RewardKind::equipment && bonuses == EquipmentBonuses::Listed;
        equipment.mId = item.id;
        button = &equipment;
        break;
    }
    case RewardKind::card:
    case RewardKind::fragment: {
        auto& card = parent.addAt<CardSprite>(place);
        card.intCurNum_BMFont(kCountFont);
        // The reward itself doesn't carry the card's type, so it is looked up by the hero's id.
        card.init(item.id, std::stoi(item.pic), staticData().CardData.orBlank(item.id).type);
        card.intCurNum(item.value);
        if (item.type == RewardKind::fragment)
            card.initFragment();
        button = &card;
        break;
    }
    }
    button->title = item.name;
    button->intro = item.intro;
    // A reward without a description gets its texts but no tooltip.
    if (!item.intro.empty())
        button->enabled_ShowIntro(host, tooltipOffset, kTooltipZ, true);
    return *button;
}

} // namespace qm
