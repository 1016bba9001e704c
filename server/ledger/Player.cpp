/*
 * Reads and changes one member's books: balances, shelves, heroes and levels. Balances are reached
 * through `account()`, which first counts energy and skill points up to the world's present time.
 * A reward flows through `grant`, which adds the amounts, climbs levels, turns heroes into cards
 * or fragments and fills the shelves, collecting a receipt that `totals` can turn into stack
 * totals. Level-ups and new heroes are announced through `did`, which runs the modules' hooks
 * before it returns. Shortages and unmet conditions end in `require`.
 */
#include "server/ledger/Player.h"

#include "rules/CardRules.h"
#include "rules/PlayerRules.h"
#include "server/core/Modules.h"
#include "server/core/Refusal.h"
#include "server/core/Sessions.h"

#include <fmt/format.h>

#include <algorithm>

namespace qm::server {
namespace {

using Shelf = Bag::Shelf;

/// The countdown runs on while the energy is full, as the client's does.
void regenerateEnergy(Account& account, int limit, std::int64_t now) {
    // A due time of 0 was never set, and one more than a period ahead can't come from this
    // countdown, so both start a full period from now.
    if (account.energyDue == 0 || account.energyDue > now + kSecondsPerEnergy)
        account.energyDue = now + kSecondsPerEnergy;
    if (account.energyDue > now)
        return;
    // Reaching the due time gives one point, and each whole period after it another. If it passed
    // two and a half periods ago, that is 2 + 1 = 3 points, and the due time moves three periods
    // on, to half a period from now.
    const std::int64_t points = (now - account.energyDue) / kSecondsPerEnergy + 1;
    account.energyDue += points * kSecondsPerEnergy;
    // Points beyond the limit are lost, while energy already above it stays, since the room is
    // never negative.
    account.energy += static_cast<int>(std::min<std::int64_t>(points, std::max(limit - account.energy, 0)));
}

template <class Balance>
void pay(Balance& balance, Balance price, const char* shortage) {
    // Subtracting a negative price would add to the balance. A price equal to the balance is taken
    // and leaves 0.
    require(price >= 0);
    require(price <= balance, shortage);
    balance -= price;
}

/// Adds to the stacks of a shelf, and returns the rows of what was added.
Value addToShelf(Bag& bag, Shelf shelf, const auto& table, Reward::Counts wholes, Reward::Counts fragments = {}) {
    // An id that comes only as fragments gets a whole count of 0, so the loop below meets it too:
    // wholes {7: 2} with fragments {9: 5} give two rows, one of 2 and 0, one of 0 and 5.
    for (const auto& [sysId, count] : fragments)
        wholes.try_emplace(sysId);
    Value rows = Value::array();
    for (const auto& [sysId, count] : wholes) {
        Stack& stack = bag.of(shelf, table.at(sysId).sysId);
        stack.num += count;
        stack.fragNum += fragments[sysId];
        rows.push(Bag::row(shelf, {stack.id, sysId, count, fragments[sysId]}));
    }
    return rows;
}

Value totalRows(Bag& bag, Shelf shelf, const Value& added) {
    Value rows = Value::array();
    for (const Value& row : added.items())
        rows.push(Bag::row(shelf, bag.byId(shelf, row.column(1).toInt())));
    return rows;
}

} // namespace

Account& Player::account() const {
    Account& account = state<Account>();
    // `addPlayer` writes the member id into the page, so 0 means that no player was created under
    // this id.
    require(account.memberId != 0, "没有这位玩家");
    regenerateEnergy(account, world_->data.PlayerLevelData.at(account.level).staminaLimit, world_->now);
    if (const int cap = skillPointCap(world_->data, account.vipLevel); account.skillNum < cap) {
        const SkillPoints points = regenerateSkillPoints({account.skillNum, account.skillTime}, cap, world_->now);
        account.skillNum = points.skillNum;
        account.skillTime = points.skillTime;
    }
    return account;
}

bool Player::isOnline() const {
    return world_->resources.sessions.peerOf(id_, Service::Game) != nullptr;
}

bool Player::isOpen(GameSystem system) const {
    return account().level >= world_->data.SystemOpenData.at(static_cast<int>(system)).level;
}

void Player::requireOpen(GameSystem system) const {
    const SystemOpenRow& gate = world_->data.SystemOpenData.at(static_cast<int>(system));
    require(account().level >= gate.level, fmt::format("{}级开启{}", gate.level, gate.name));
}

void Player::payGold(Amount price) const {
    pay(account().gold, price, "金币不足");
}

void Player::payMoney(Amount price) const {
    pay(account().money, price, "黄金不足");
}

void Player::payEnergy(int points) const {
    pay(account().energy, points, "体力不足");
}

// `account()` has just moved the due time past now, so `energyTime` lies between 1 and
// `kSecondsPerEnergy`.
Value Player::energyFields() const {
    return {{"energy", account().energy}, {"energyTime", account().energyDue - world_->now}};
}

Value Player::sell(Bag::Shelf shelf, const std::vector<std::vector<int>>& rows,
                   const std::function<Amount(const Stack&, int count, int fragments)>& priceOf) const {
    Account& own = account();
    for (const std::vector<int>& row : rows) {
        Stack& stack = bag().byId(shelf, row[0]);
        const int count = row[1];
        const int fragments = shelf == Bag::Shelf::Equips ? row[2] : 0;
        // The price is asked before the stack shrinks, so `priceOf` sees it as it was before this
        // row.
        own.gold += priceOf(stack, count, fragments);
        stack.take(count, fragments);
    }
    return {{"gold", own.gold}, {"money", own.money}};
}

void Player::addExp(Amount exp) const {
    Account& own = account();
    const PlayerClimb climb = climbPlayerLevels(world_->data, own.level, own.exp + exp);
    // The exchange stores the new level and gives back the old one: from 5 to 7, `gained` is 2.
    // The deed is reported last, so that hooks find level, experience and energy already updated.
    const int gained = climb.level - std::exchange(own.level, climb.level);
    own.exp = climb.exp;
    own.energy += climb.energyRefund;
    if (gained > 0)
        did(Deed::Kind::LevelUp, gained, own.level);
}

Receipt Player::grant(const Reward& reward) const {
    const StaticData& data = world_->data;
    account().gold += reward.gold;
    account().money += reward.money;
    addExp(reward.exp);

    Receipt receipt{reward.exp, reward.gold, reward.money};
    // A copy, because `grantHeroes` adds the fragments of spare heroes to it. The heroes must
    // therefore come before the fragment shelf is filled.
    Reward::Counts fragments = reward.fragments;
    grantHeroes(reward.cards, fragments, receipt.cards);
    receipt.props = addToShelf(bag(), Shelf::Props, data.PropsData, reward.props);
    receipt.equips = addToShelf(bag(), Shelf::Equips, data.EquipmentData, reward.equips, reward.equipFragments);
    receipt.fragments = addToShelf(bag(), Shelf::Fragments, data.CardData, fragments);
    return receipt;
}

void Player::grantHeroes(const Reward::Counts& heroes, Reward::Counts& fragments, Value& rows) const {
    const StaticData& data = world_->data;
    // The pair is a copy, so counting down leaves the reward as it is. Three of a hero not yet
    // owned, at a `starSplitNum` of 10, give one card and 20 fragments; if he is owned already, 30
    // fragments.
    for (auto [cardId, count] : heroes) {
        const CardRow& form = data.CardData.at(cardId);
        if (count > 0 && !cards().ofHero(form)) {
            rows.push(addCard(cardId).row(data));
            --count;
        }
        if (count > 0)
            fragments[firstForm(form)] += count * data.CardTypeData.at(form.star).starSplitNum;
    }
}

Receipt Player::grantGiftBag(int giftBagId) const {
    return grant(Reward::of(world_->data.GiftBagData.orBlank(giftBagId)));
}

Value Player::totals(const Receipt& receipt) const {
    return {{"props", totalRows(bag(), Shelf::Props, receipt.props)},
            {"equips", totalRows(bag(), Shelf::Equips, receipt.equips)},
            {"fragments", totalRows(bag(), Shelf::Fragments, receipt.fragments)}};
}

OwnedCard& Player::addCard(int cardId) const {
    const CardRow& form = world_->data.CardData.at(cardId);
    require(!cards().ofHero(form), "你已经拥有这位英雄");
    // Ids count up from 1 with the number of cards, which relies on no card being erased from
    // `owned`.
    const int id = static_cast<int>(cards().owned.size()) + 1;
    OwnedCard& card = cards().owned[id] = {{.id = id, .cardId = cardId, .level = 1, .star = form.star}};
    for (int skill = 1; skill <= std::min(form.type, kCardSkills); ++skill)
        card.skill[skill] = 1;
    did(Deed::Kind::GainHero, 1, cardId);
    return card;
}

void Player::addCardExp(OwnedCard& card, Amount exp) const {
    const CardGain gain = gainCardExp(world_->data, {card.level, card.exp}, exp, levelRow().cardLevelLimit);
    card.level = gain.progress.level;
    card.exp = gain.progress.exp;
}

void Player::did(Deed::Kind kind, int count, int subject) const {
    for (const Modules::DeedHook& hook : world_->resources.modules.deedHooks())
        hook(*this, {kind, count, subject});
}

void Player::push(NetReply name, Value fields, Service service) const {
    world_->push(id_, name, std::move(fields), service);
}

void Player::pushLater(int seconds, NetReply name, Value fields) const {
    world_->pushLater(id_, seconds, name, std::move(fields));
}

Value Player::accountRecord() const {
    const Account& own = account();
    Value record{{"memberId", id_},
                 {"nickname", own.nickname},
                 {"picTag", own.picTag},
                 {"isNew", hasRole() ? 0 : 1},
                 {"newer", own.newer},
                 {"level", own.level},
                 {"exp", own.exp},
                 {"vipLevel", own.vipLevel},
                 {"vipExp", own.vipExp},
                 {"gold", own.gold},
                 {"money", own.money},
                 {"friendPoint", own.friendPoint},
                 {"energyLimit", levelRow().staminaLimit},
                 {"energyResetNum", own.energyResetNum},
                 {"skillNum", own.skillNum},
                 {"skillTime", own.skillTime},
                 {"skillBuy", own.skillBuy},
                 {"companyId", own.companyId}};
    return record.merge(energyFields());
}

} // namespace qm::server
