/*
 * Trains a player's heroes: advances their quality, enchants worn pieces, raises skills and stars,
 * and sells skill points. The training handlers find the card with namedCard, check the
 * conditions, take the cost, change the card in place and report a deed. Most then answer through
 * trained, which reads gold and combat power after the change.
 */
#include "rules/CardRules.h"
#include "rules/EquipmentRules.h"
#include "rules/PlayerRules.h"
#include "server/core/Modules.h"

#include <algorithm>

namespace qm::server {
namespace {

using Shelf = Bag::Shelf;

/// Advancing uses the worn pieces up, and gives this share of their enchant energy back.
constexpr double kEnergyGivenBack = 0.5;
// The purchase sets the points to this number and does not add to them, which loses nothing
// because buying requires that none are left.
constexpr int kSkillPointsPerPurchase = 10;

// Searches the requesting player's own cards, and returns a reference so that the handlers'
// changes land in the stored card.
OwnedCard& namedCard(Request& request) {
    return request.player().cards().byId(request.number("playerCardId"));
}

Value trained(Request& request, const OwnedCard& card) {
    return {{"gold", request.player().account().gold}, {"combat", card.combat(request.data)}};
}

/// Enchant props worth at most that energy, the largest first.
Reward enchantProps(const StaticData& data, int energy) {
    // Sorted from the largest worth down, which the division below depends on. Of several props
    // with the same worth the first in the table is kept. Worths of zero are left out, as they
    // would divide by zero.
    std::map<int, int, std::greater<>> propsByWorth;
    for (const PropsRow& prop : data.PropsData) {
        if (prop.type == kEnchantPropType && prop.detailValue > 0)
            propsByWorth.try_emplace(prop.detailValue, prop.sysId);
    }
    Reward reward;
    // With props worth 100, 30 and 10, an energy of 255 gives two, one and two of them. The last 5
    // is less than the smallest worth and is dropped.
    for (const auto& [worth, propsId] : propsByWorth) {
        if (energy >= worth)
            reward.props[propsId] = energy / worth;
        energy %= worth;
    }
    return reward;
}

Value advance(Request& request) {
    const Player player = request.player();
    OwnedCard& card = namedCard(request);
    require(card.wearsAll(), "英雄穿齐了装备才能晋阶");
    // Summed before advanceCard, which uses up the pieces that hold this energy.
    int energy = 0;
    for (int slot = 1; slot <= kEquipSlots; ++slot)
        energy += card.enchantEnergy(slot);
    require(advanceCard(request.data, card), "这位英雄已经是最高品质");

    // The cast rounds down: 75 energy gives back 37.
    const Receipt givenBack = player.grant(enchantProps(request.data, static_cast<int>(energy * kEnergyGivenBack)));
    player.did(Deed::Kind::AdvanceHero, 1, card.cardId);
    return {{"combat", card.combat(request.data)}, {"props", player.totals(givenBack)["props"]}};
}

/// Takes a material out of the bag, and returns the energy that it is worth.
std::int64_t spendMaterial(Request& request, int stackId, int count, EnchantMaterialKind kind) {
    Bag& bag = request.player().bag();
    int worth = 0;
    if (kind == EnchantMaterialKind::Prop) {
        Stack& stack = bag.byId(Shelf::Props, stackId);
        const PropsRow& prop = request.data.PropsData.at(stack.sysId);
        require(prop.type == kEnchantPropType, "这件道具不是附魔材料");
        stack.take(count);
        worth = prop.detailValue;
    } else {
        // The kind is cast from a number in the request and may match no enumerator, so anything
        // but the two equipment kinds is refused here.
        require(kind == EnchantMaterialKind::Piece || kind == EnchantMaterialKind::Fragment);
        Stack& stack = bag.byId(Shelf::Equips, stackId);
        // Whole pieces and fragments share one stack with two counts; the second argument takes
        // from the fragments.
        kind == EnchantMaterialKind::Piece ? stack.take(count) : stack.take(0, count);
        worth = enchantWorth(request.data.EquipmentData.at(stack.sysId), kind);
    }
    // Widened before the multiplication, so that a large count cannot overflow an int.
    return std::int64_t{worth} * count;
}

Value enchant(Request& request) {
    const StaticData& data = request.data;
    OwnedCard& card = namedCard(request);
    const int slot = request.number("position", 1, kEquipSlots);
    require(card.wears(slot), "这个位置没有装备");
    // The piece in a slot follows from the card's current row in BrokenData, so the same slot can
    // mean another piece for another cardId.
    const EquipmentRow& piece = data.EquipmentData.at(data.BrokenData.at(card.cardId).slaveCard[slot]);
    require(canBeEnchanted(piece), "这件装备不能附魔");
    const int room = fullEnchantEnergy(data, piece.rank) - card.enchantEnergy(slot);
    require(room > 0, "这件装备已经附魔到顶");

    std::int64_t offered = 0;
    for (const std::vector<int>& material : request.rows("props", 3))
        offered += spendMaterial(request, material[0], material[1], static_cast<EnchantMaterialKind>(material[2]));
    // Energy beyond the room is cut off, though the materials are taken whole: 100 offered with
    // room for 40 gains 40, and gold is charged for 40. The minimum also brings the sum back into
    // the range of an int.
    const int gained = static_cast<int>(std::min<std::int64_t>(offered, room));
    // Zero when no materials were sent or they are worth nothing.
    require(gained > 0, "请选择附魔材料");

    request.player().payGold(gained * data.EnchantData.at(piece.rank).needGold);
    card.setEnchantEnergy(slot, card.enchantEnergy(slot) + gained);
    request.player().did(Deed::Kind::Enchant);
    return trained(request, card);
}

Value raiseSkill(Request& request) {
    const Player player = request.player();
    OwnedCard& card = namedCard(request);
    const int position = request.number("position", 1, kCardSkills);
    // A level of 0 marks a skill that is not open yet, so this handler raises open skills but
    // cannot open one.
    require(card.skill[position] > 0, "这个技能还没有开启");
    const SkillCost cost = skillCost(request.data, card, position);
    require(cost.raisable, "技能等级已达到上限，请先提升英雄等级");
    player.payGold(cost.needGold);

    Account& account = player.account();
    require(account.skillNum > 0, "技能点不足");
    // The count and its time go in together and must both be written back, as the number of points
    // left is worked out from the pair, the cap and the current time.
    const SkillPoints left = spendSkillPoint({account.skillNum, account.skillTime},
                                             skillPointCap(request.data, account.vipLevel), request.now);
    account.skillNum = left.skillNum;
    account.skillTime = left.skillTime;
    ++card.skill[position];
    player.did(Deed::Kind::RaiseSkill);
    return trained(request, card);
}

Value buySkillPoints(Request& request) {
    Account& account = request.player().account();
    require(account.vipLevel > 0, "成为VIP后才能购买技能点");
    require(account.skillNum <= 0, "技能点用完后才能购买");
    // Priced by the purchases made so far, hence before skillBuy goes up.
    request.player().payMoney(skillPointPrice(request.data, account.skillBuy));
    ++account.skillBuy;
    account.skillNum = kSkillPointsPerPurchase;
    return {{"money", account.money}, {"skillBuy", account.skillBuy}, {"skillNum", account.skillNum}};
}

Value starUp(Request& request) {
    const Player player = request.player();
    OwnedCard& card = namedCard(request);
    require(card.star < kTopStar, "这位英雄已经是最高星级");
    // Looked up by the star the card has now; raising the star first would charge for the step
    // after.
    const FragmentCost cost = nextStarCost(request.data, card.star);
    player.payGold(cost.starNeedGold);
    // The fragments are filed under the hero's first form, not under the card's current cardId.
    player.bag().of(Shelf::Fragments, firstForm(request.data.CardData.at(card.cardId))).take(cost.starNeedNum);
    ++card.star;
    player.did(Deed::Kind::StarUpHero, 1, card.cardId);
    return trained(request, card);
}

} // namespace

void addCardModule(Modules& modules) {
    modules.on(NetModule::card::broken, advance);
    modules.on(NetModule::card::enchant, enchant);
    modules.on(NetModule::card::skill, raiseSkill);
    modules.on(NetModule::card::skill_buy, buySkillPoints);
    modules.on(NetModule::card::star_broken, starUp);
}

} // namespace qm::server
