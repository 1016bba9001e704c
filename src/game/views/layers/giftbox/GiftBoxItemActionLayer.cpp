/*
 * Turns a gift bag into a row of reward pictures and animates them while touches are blocked. The
 * constructor takes the entries from getProps, initGift spreads them around the origin, and
 * addEntry gives each one a light and a timed flight. The end comes from a single timer set in the
 * constructor, not from the animations, so the two must be kept in step.
 */
#include "game/views/layers/giftbox/GiftBoxItemActionLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"
#include "platform/engine/Action.h"
#include "util/Text.h"

namespace qm {
namespace {

// Equals the steps of a reward's sequence in addEntry: 0.15 + 0.2 + 0.15 + 0.8 + 0.1 + 0.7 = 2.1.
// A longer sequence would be cut off in flight.
constexpr double kOpening = 2.1;
constexpr double kEntryPitch = 100;
constexpr Size kEntryBox{80, 80};
constexpr Vec2 kCountCorner{38, -38};
constexpr Size kPortraitPart{150, 150};

// Targets are relative to this layer's origin, not to a reward's place in the row. With the layer
// at 480, 320, the exp target of -455, 158 lies at 25, 478 in the popup.
constexpr Vec2 kToTop{0, 300};
constexpr Vec2 kMoneyToTop{250, 300};
constexpr Vec2 kExpToLeft{-455, 158};
constexpr Vec2 kToFoot{0, -277};
constexpr Vec2 kThroughBelow{-40, -80};
constexpr Vec2 kThroughAbove{40, -80};
constexpr Vec2 kThroughFoot{40, 80};

} // namespace

GiftBoxItemActionLayer::GiftBoxItemActionLayer(const GiftBagRow& bag, std::function<void()> landed) {
    // The mask: nothing is touched while the rewards fly.
    blockTouches();
    initGift(getProps(bag));
    scheduler::performWithDelayGlobal(
        *this,
        [this, landed = std::move(landed)] {
            // The callback runs first because removal may destroy this layer; nothing that uses it
            // may follow.
            landed();
            removeFromParent();
        },
        kOpening);
}

std::vector<GiftBoxItemActionLayer::Entry> GiftBoxItemActionLayer::getProps(const GiftBagRow& bag) {
    std::vector<Entry> entries;
    // An amount of zero gets no entry, so an empty bag gives an empty row and the timer still runs
    // its course.
    if (bag.gold != 0)
        entries.push_back({"landreward/1.png", 1.2, bag.gold, false, {}, kToTop, kThroughBelow, false});
    if (bag.money != 0)
        entries.push_back({"landreward/2.png", 1.2, bag.money, false, {}, kMoneyToTop, kThroughBelow, false});
    if (bag.exp != 0)
        entries.push_back({"task_ui/res/exp.png", 0.8, bag.exp, false, {}, kExpToLeft, kThroughAbove, false});
    const GiftBagItems& items = StaticData::loadGiftBag(bag);
    for (const auto [id, count] : items.propsCalc) {
        entries.push_back({formatText("props/%d.png", staticData().PropsData.orBlank(id).pic),
                           0.8,
                           count,
                           false,
                           {},
                           kToFoot,
                           kThroughFoot});
    }
    for (const auto [id, count] : items.equipmentCalc) {
        entries.push_back({formatText("equip_icon/%d.png", staticData().EquipmentData.orBlank(id).pic),
                           0.7,
                           count,
                           false,
                           {},
                           kToFoot,
                           kThroughFoot});
    }
    // The portrait is cropped around the card's own point, or around kPortraitFocus when its
    // coordinate does not parse.
    const auto addHero = [&](IdCount hero, bool isFragment) {
        const CardRow& card = staticData().CardData.orBlank(hero.id);
        entries.push_back({portraitPath(card.image), 0.45, hero.num, isFragment,
                           parsePoint(card.coordinate).value_or(kPortraitFocus), kToFoot, kThroughFoot});
    };
    // Just the first hero and the first fragment get an entry, however many the bag lists.
    if (!items.cardCalc.empty())
        addHero(items.cardCalc.front(), false);
    if (!items.fragmentCalc.empty())
        addHero(items.fragmentCalc.front(), true);
    return entries;
}

void GiftBoxItemActionLayer::initGift(const std::vector<Entry>& entries) {
    const int count = static_cast<int>(entries.size());
    // Centres the row and fills it from right to left: three entries stand at x 100, 0 and -100, a
    // single one at 0.
    for (int index = 0; index < count; ++index)
        addEntry(entries[index], {kEntryPitch / 2 * (count - 1) - kEntryPitch * index, 0});
}

void GiftBoxItemActionLayer::addEntry(const Entry& entry, Vec2 start) {
    using namespace act;
    auto& light = addAt<Sprite>(start, "landreward/logief_light.png");
    light.setScale(0.3);
    // The light is gone after 0.3 + 0.3 + 0.7 + 0.1 = 1.4 s, the moment the reward takes off. The
    // endless spin runs beside it and stops only with the layer.
    light.run(sequence({scaleTo(0.3, 1.5), scaleTo(0.3, 0.9), delay(0.7), scaleTo(0.1, 0)}));
    light.run(forever(rotateBy(3, 360)));

    auto& box = addAt<Node>(start);
    box.setSize(kEntryBox);
    if (entry.framed)
        ui::createSprite({.pic = "bag_ui/samplebox_bg.jpg", .scale = 0.7, .parent = &box});
    auto& picture = ui::createSprite({.pic = entry.picture, .scale = entry.scale, .parent = &box});
    // At the hero's scale of 0.45 the 150 wide part comes to 67.5, which fits the 80 wide box.
    if (entry.focus)
        picture.setTextureRect(Rect::around(*entry.focus, kPortraitPart));
    if (entry.isFragment)
        ui::createSprite({.pic = "common/piece.png", .pos = {-26, 26}, .parent = &box});
    ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                           .txt = entry.count,
                           .anchor = Anchor::bottomRight,
                           .pos = kCountCorner,
                           .parent = &box});
    box.run(sequence({delay(0.15), scaleTo(0.2, 1.4), scaleTo(0.15, 1), delay(0.8), scaleTo(0.1, 0.7),
                      easeIn(bezierTo(0.7, entry.through, entry.through, entry.target), 1.5)}));
}

} // namespace qm
