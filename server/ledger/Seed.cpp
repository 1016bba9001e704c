/*
 * Builds a starting player from a seed: figures are merged into the account first, then goods,
 * heroes, name and company follow. Later steps read what earlier ones wrote, so their order
 * matters.
 */
#include "server/ledger/Seed.h"

#include "server/ledger/Company.h"
#include "server/ledger/Roster.h"

namespace qm::server {

void applySeed(Player player, const Value& seed) {
    Account& account = player.state<Account>();
    account = Value(account).merge(seed).as<Account>();
    // The merge may have copied the seed's nickname. It is cleared so that a name comes in only
    // through `rename`, which can refuse it.
    account.nickname.clear();
    account.energy = seed["energy"].toInt(player.levelRow().staminaLimit);
    account.vipExp = seed["vipExp"].toInt64(player.vipRow().gold);

    Reward goods = seed.as<Reward>();
    // The merge has already dealt with these three; granting them as well would count them twice.
    goods.exp = goods.gold = goods.money = 0;
    player.grant(goods);
    seedHeroes(player, seed["heroes"]);
    if (seed.has("nickname"))
        rename(player, seed["nickname"].toString());
    if (!seed["company"].toString().empty())
        joinCompany(player, seed["company"].toString());
    // The seed that founds a company gives it its logo and announcement.
    if (Firm* firm = firmOf(player); firm && firm->members.size() == 1) {
        firm->logo = seed["companyLogo"].toInt(firm->logo);
        firm->announcement = seed["companyNotice"].toString(firm->announcement);
    }
}

void seedHeroes(Player player, const Value& heroes) {
    Account& account = player.account();
    for (const Value& hero : heroes.items()) {
        // A bare number has no `cardId`, so the entry itself serves as the id.
        OwnedCard& card = player.addCard(hero["cardId"].toInt(hero.toInt()));
        card = Value(card).merge(hero).as<OwnedCard>();
        const CardRow& form = player.world().data.CardData.at(card.cardId);
        if (account.leader == 0)
            account.leader = card.id;
        if (account.picTag.empty())
            account.picTag = picTagOf(form);
    }
}

} // namespace qm::server
