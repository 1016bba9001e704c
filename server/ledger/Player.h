#pragma once

#include "rules/GameSystem.h"
#include "server/core/World.h"
#include "server/ledger/Account.h"
#include "server/ledger/Bag.h"
#include "server/ledger/Cards.h"
#include "server/ledger/Deed.h"
#include "server/ledger/Reward.h"

#include <functional>
#include <string>
#include <vector>

namespace qm::server {

/// One member's books within one transaction. It is only a name for them: pass it by value.
/// What can't be afforded is refused, and a refusal undoes the whole request, so a handler may pay first and check
/// later.
class Player {
public:
    Player(World& world, int memberId) : world_(&world), id_(memberId) {}

    int id() const { return id_; }
    World& world() const { return *world_; }

    /// A feature's page for this player (see `Books`), and the page that the player's whole zone shares.
    template <class T>
    T& state() const {
        return world_->books.open<T>(id_);
    }
    template <class T>
    T& zoneState() const {
        return world_->books.open<T>(account().zone);
    }

    /// With energy and skill points counted up to now.
    Account& account() const;
    Bag& bag() const { return state<Bag>(); }
    Cards& cards() const { return state<Cards>(); }

    bool hasRole() const { return !account().nickname.empty(); }
    bool isOnline() const;
    const PlayerLevelRow& levelRow() const { return world_->data.PlayerLevelData.at(account().level); }
    const VipRow& vipRow() const { return world_->data.VipData.at(account().vipLevel); }
    /// Whether the player's level has reached that of a row of the system table.
    bool isOpen(GameSystem system) const;
    /// Refuses while it has not.
    void requireOpen(GameSystem system) const;

    void payGold(Amount price) const;
    void payMoney(Amount price) const;
    void payEnergy(int points) const;
    /// `energy` and `energyTime` as replies carry them.
    Value energyFields() const;
    /// Sells what a request's rows name on one shelf: [player item id, count], and on the equipment shelf the count of
    /// fragments too. `priceOf` gives the gold for a row, or refuses it. Gives `gold` and `money` for the reply.
    Value sell(Bag::Shelf shelf, const std::vector<std::vector<int>>& rows,
               const std::function<Amount(const Stack&, int count, int fragments)>& priceOf) const;

    /// Levels up by the client's own rule.
    void addExp(Amount exp) const;
    /// Gives a reward. A hero who is already owned comes as fragments.
    Receipt grant(const Reward& reward) const;
    /// Gives what a row of the gift-bag table holds; nothing for a bag that the table lacks.
    Receipt grantGiftBag(int giftBagId) const;
    /// The receipt's `props`, `equips` and `fragments` with the totals of their stacks, for replies that carry those.
    Value totals(const Receipt& receipt) const;
    /// A new hero at level 1, with the stars and skills of its form.
    OwnedCard& addCard(int cardId) const;
    /// As far as the player's level lets a hero rise.
    void addCardExp(OwnedCard& card, Amount exp) const;

    void did(Deed::Kind kind, int count = 1, int subject = 0) const;
    void push(NetReply name, Value fields, Service service = Service::Game) const;
    /// See `World::pushLater`.
    void pushLater(int seconds, NetReply name, Value fields) const;

    /// The `account` of the login reply.
    Value accountRecord() const;

private:
    void grantHeroes(const Reward::Counts& heroes, Reward::Counts& fragments, Value& rows) const;

    World* world_;
    int id_;
};

} // namespace qm::server
