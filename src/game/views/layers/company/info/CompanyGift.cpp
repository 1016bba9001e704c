/*
 * Turns a gift bag's static row into a list of displayable rewards, and draws one such reward as a
 * small node. The first step looks up names, pictures and remarks and settles each reward's own
 * scale; the second combines that scale with the caller's look. The two meet in RewardTuple, where
 * a filled focus marks a hero's face and isFragment asks for the piece mark. Neither step keeps
 * any state, so a caller can redraw by clearing its parent node and calling again.
 */
#include "game/views/layers/company/info/CompanyGift.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"

namespace qm {
namespace {

constexpr std::string_view kSampleBox = "bag_ui/samplebox_bg.jpg";
constexpr Size kFaceCut{150, 150};
constexpr double kCoinScale = 1.2;
constexpr double kExpScale = 0.8;
constexpr double kEquipmentScale = 0.7;
constexpr double kFaceScale = 0.45;

// Serves both a whole card and its fragment. The focus is filled either way, and that is what
// makes addCompanyGift cut the portrait; a coordinate that does not parse falls back to
// kPortraitFocus. A fragment carries card id 0 instead of the card's own id.
RewardTuple heroGift(const CardRow& card, Amount count, bool isFragment) {
    return {.picture = portraitPath(card.image),
            .count = count,
            .scale = kFaceScale,
            .name = card.name,
            .focus = parsePoint(card.coordinate).value_or(kPortraitFocus),
            .isFragment = isFragment,
            .cardId = isFragment ? 0 : card.sysId,
            .remark = card.background};
}

} // namespace

std::vector<RewardTuple> companyGifts(const GiftBagRow& bag, double propScale) {
    const StaticData& data = staticData();
    std::vector<RewardTuple> gifts;
    // An amount of 0 adds no entry. The order of these blocks is the order of the result, and it
    // matters to a caller that shows only the first few rewards.
    if (bag.gold != 0)
        gifts.push_back({.picture = "landreward/1.png",
                         .count = bag.gold,
                         .scale = kCoinScale,
                         .name = ui::textOf("company.gift.gold"),
                         .remark = ui::textOf("company.gift.gold_remark")});
    if (bag.money != 0)
        gifts.push_back({.picture = "landreward/2.png",
                         .count = bag.money,
                         .scale = kCoinScale,
                         .name = ui::textOf("company.gift.money"),
                         .remark = ui::textOf("company.gift.money_remark")});
    if (bag.exp != 0)
        gifts.push_back({.picture = "task_ui/res/exp.png",
                         .count = bag.exp,
                         .scale = kExpScale * kCompanyItemFit,
                         .name = ui::textOf("company.gift.exp"),
                         .remark = ui::textOf("company.gift.exp")});
    const GiftBagItems& items = StaticData::loadGiftBag(bag);
    // The factors multiply: a propScale of 0.8 times kCompanyItemFit's 0.8 stores a scale of 0.64.
    for (const auto [id, count] : items.propsCalc) {
        if (const PropsRow* prop = data.PropsData.find(id))
            gifts.push_back({.picture = formatText("props/%s.png", prop->pic),
                             .count = count,
                             .scale = propScale * kCompanyItemFit,
                             .name = prop->name,
                             .remark = prop->remark});
    }
    // The equipment, the card and the fragment are one each.
    if (!items.equipmentCalc.empty()) {
        const auto [id, count] = items.equipmentCalc.front();
        if (const EquipmentRow* piece = data.EquipmentData.find(id))
            gifts.push_back({.picture = formatText("equip_icon/%s.png", piece->pic),
                             .count = count,
                             .scale = kEquipmentScale * kCompanyItemFit,
                             .name = piece->name,
                             .remark = piece->remark});
    }
    if (!items.cardCalc.empty())
        if (const CardRow* card = data.CardData.find(items.cardCalc.front().id))
            gifts.push_back(heroGift(*card, items.cardCalc.front().num, false));
    if (!items.fragmentCalc.empty())
        if (const CardRow* card = data.CardData.find(items.fragmentCalc.front().id))
            gifts.push_back(heroGift(*card, items.fragmentCalc.front().num, true));
    return gifts;
}

// The parts are first placed around the holder's origin, and the whole is moved once the size of
// the box is known.
Node& addCompanyGift(Node& parent, Vec2 place, const RewardTuple& gift, const CompanyGiftLook& look) {
    Node& holder = parent.addAt(place);
    Size box;
    if (look.framed) {
        Sprite& frame = ui::createSprite({.pic = kSampleBox, .scale = look.frameScale, .parent = &holder});
        box = frame.size() * look.frameScale;
    }
    const bool face = gift.focus.has_value();
    // The zoom is left out only for a face whose look has faceZoomed off. With a zoom of 2, such a
    // face stays at 0.45, while otherwise it is drawn at 0.9.
    Sprite& picture = ui::createSprite({.pic = gift.picture,
                                        .scale = gift.scale * (face && !look.faceZoomed ? 1 : look.zoom),
                                        .parent = &holder,
                                        .z = 1});
    if (face)
        picture.setTextureRect(Rect::around(*gift.focus, kFaceCut));
    // Without a frame the picture itself sets the box. It is measured after the face is cut, so
    // that the box follows the square and not the whole portrait.
    if (!look.framed)
        box = picture.size() * picture.scaleX();
    if (gift.isFragment)
        ui::createSprite({.pic = "common/piece.png",
                          .anchor = Anchor::topLeft,
                          .pos = Vec2{-box.width / 2, box.height / 2},
                          .scale = look.frameScale,
                          .parent = &holder,
                          .z = 2});
    if (look.withCount)
        ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                               .txt = gift.count,
                               .anchor = Anchor::bottomRight,
                               .pos = Vec2{box.width / 2 - 5 * look.frameScale, -box.height / 2 + 5 * look.frameScale},
                               .scale = look.frameScale,
                               .parent = &holder,
                               .z = 2});
    // The holder is as large as the box, for a touch on it.
    holder.setSize(box);
    holder.setAnchor(Anchor::center);
    // With its size set, the holder's children are measured from its lower left corner, so each
    // moves by half the box to stay centred on the place: a box of 100 by 100 shifts them by 50,
    // 50. A part added to the holder above this loop is shifted too, one added later is not.
    for (Node* child : holder.children())
        child->setPosition(child->position() + box.center());
    return holder;
}

} // namespace qm
