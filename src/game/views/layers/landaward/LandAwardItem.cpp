/*
 * Draws one cell of the sign-in grid in layers, from the box and the reward at the bottom to the
 * mark of the day's status. The reward's node comes from a free function, which the overlay after
 * a claim uses too, so both show the same picture for a day. The cell sets no touch behaviour
 * itself: it hands out the button, and the grid's owner decides what a tap does.
 */
#include "game/views/layers/landaward/LandAwardItem.h"

#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/PropSprite.h"

namespace qm {
namespace {

constexpr Vec2 kRibbonPlace{-25, 25};
constexpr double kRibbonTurn = -47;
// The cell reaches 55 from its origin, so this leaves 7 to the right and lower edges. The label
// hangs by its bottom right corner, so longer amounts grow to the left.
constexpr Vec2 kAmountCorner{48, -48};
constexpr Vec2 kTickPlace{34, 34};

} // namespace

// The different sprites are all handled as buttons after the switch, which fills in the tooltip's
// texts in one place. A new kind needs a case here, because the node is used without a check.
ButtonLayer& addDayReward(Node& parent, const LandAwardDay& day, Vec2 place) {
    ButtonLayer* node = nullptr;
    switch (day.type) {
    case SignInKind::gold:
        node = &parent.addAt<ButtonLayer>(place, "landreward/1.png");
        break;
    case SignInKind::money:
        node = &parent.addAt<ButtonLayer>(place, "landreward/2.png");
        break;
    case SignInKind::prop: {
        auto& prop = parent.addAt<PropSprite>(place);
        prop.initProp(day.id, day.pic);
        node = &prop;
        break;
    }
    case SignInKind::equipment: {
        auto& equipment = parent.addAt<EquipSprite>(place);
        equipment.init(day.id);
        node = &equipment;
        break;
    }
    case SignInKind::card:
    // A fragment is drawn as its hero's card first and then turned into a fragment.
    case SignInKind::fragment: {
        auto& card = parent.addAt<CardSprite>(place);
        card.init(day.id, day.pic, day.cardType);
        if (day.type == SignInKind::fragment)
            card.initFragment();
        node = &card;
        break;
    }
    }
    node->title = day.name;
    node->intro = day.intro;
    return *node;
}

LandAwardItem::LandAwardItem(const std::optional<LandAwardDay>& day, DayStatus status) {
    setSize({110, 110});
    add<Sprite>("landreward/samplebox_bg.jpg");
    if (day) {
        btn = &addDayReward(*this, *day, {});
        // A multiple of 1 means no bonus, and so no ribbon.
        if (day->multiple != 1)
            addBonus(*day);
    }
    // This is the day's num as it stands, with no bonus worked in; the ribbon tells of that.
    ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                           .txt = day ? day->num : 0,
                           .anchor = Anchor::bottomRight,
                           .pos = kAmountCorner,
                           .parent = this,
                           .z = 2});
    if (status == DayStatus::Signed) {
        auto& mask = add<Sprite>("landreward/maks_002.png");
        // At 3 the mask darkens the reward, the ribbon and the amount, which lie at 2 or below.
        // The tick at 4 stays bright above it.
        mask.setColor(Color::black());
        mask.setOpacity(150);
        mask.setZOrder(3);
        ui::createSprite({.pic = "landreward/cardselected.png", .pos = kTickPlace, .parent = this, .z = 4});
    } else if (status == DayStatus::Claimable) {
        display::startAnimation(*this, {.folder = "movie/land_award/",
                                        .prefix = "land_award",
                                        .first = 1,
                                        .count = 8,
                                        .delay = 0.1,
                                        .loop = true});
    }
}

void LandAwardItem::addBonus(const LandAwardDay& day) {
    ui::createSprite({.pic = "landreward/vipbonus_bg.png", .pos = kRibbonPlace, .scale = 0.9, .parent = this, .z = 2});
    // A level of 2 with a multiple of 3 reads "V2" and the triple wording; any other multiple that
    // gets here takes the double one. The words are turned to run along the ribbon.
    auto& words = ui::createLabelBMFont(
        {.font = "fonts/vipbonus_num.fnt",
         .txt = formatText("V%d%s", day.vipLevel,
                           zq::text(day.multiple == 3 ? "landaward.bonus.triple" : "landaward.bonus.double")),
         .pos = kRibbonPlace,
         .scale = 0.8,
         .parent = this,
         .z = 2});
    words.setRotation(kRibbonTurn);
}

} // namespace qm
