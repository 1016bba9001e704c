/*
 * Creates a player's character and serves the changes he makes from his home page: name,
 * signature, portrait, bought energy and the `newer` progress. The handlers check the request
 * first, then charge where there is a price, then write to the account. The home page reply itself
 * holds defaults that other modules fill in.
 */
#include "rules/PlayerRules.h"
#include "rules/WritingRules.h"
#include "server/core/Modules.h"
#include "server/ledger/Company.h"
#include "server/ledger/Post.h"
#include "server/ledger/Roster.h"
#include "server/ledger/Seed.h"
#include "util/Text.h"

#include <algorithm>

namespace qm::server {
namespace {

// The steps build on each other: the gender picks the column of the player's own hero, and the
// welcome letter reads the nickname that `rename` has just set.
Value createRole(Request& request) {
    const Player player = request.player();
    require(!player.hasRole(), "你已经有角色了");
    rename(player, request.string("nickname", kLongestTypedName));

    Account& account = player.account();
    account.gender = request.number("gender", 1, 2);
    const Value& role = request.settings("role");
    // The player's own hero comes first, and so gives the portrait.
    seedHeroes(player, Value::row(role["selves"].column(account.gender)));
    seedHeroes(player, role["heroes"]);
    fileLetter(player, request.settings("mail")["welcome"], account.nickname);
    return {{"pic", account.picTag}, {"cards", player.cards().rows(request.data)}};
}

// Each number may stay as it is or drop to 0, and the list must keep its length. With 3,5 held,
// 3,0 is accepted, while 3,4 or a lone 3 is refused. A 0 can't be raised again.
Value newer(Request& request) {
    Account& account = request.player().account();
    const std::vector<int> progress = request.numberList("newer");
    const auto staysOrEnds = [](int held, int sent) { return sent == held || sent == 0; };
    require(std::ranges::equal(splitInts(account.newer), progress, staysOrEnds));
    account.newer = join(progress);
    return {};
}

Value buyEnergy(Request& request) {
    const Player player = request.player();
    Account& account = player.account();
    require(account.energyResetNum < player.vipRow().energyBuyNum + player.levelRow().energyBuyNum,
            "今天购买体力的次数用完了");
    // The price is looked up by the count before it rises, so the first purchase asks for index 0
    // and the second for index 1.
    player.payMoney(request.listedPrice("buyEnergy", account.energyResetNum));
    ++account.energyResetNum;
    account.energy += request.settings("home")["boughtEnergy"].toInt();
    player.did(Deed::Kind::BuyEnergy);
    return {{"money", account.money}, {"resetNum", account.energyResetNum}, {"energy", account.energy}};
}

// Both checks come before the payment, so an unchanged name or one with a space costs nothing.
Value changeNickname(Request& request) {
    const Player player = request.player();
    const std::string nickname = request.string("nickname", kLongestTypedName);
    require(nickname != player.account().nickname, "这就是你现在的名字");
    require(hasNoSpace(nickname), "不得包含空格符");
    player.payMoney(request.settings("home")["renamePrice"].toInt());
    rename(player, nickname);
    return {{"money", player.account().money}};
}

Value nicknameBegin(Request& request) {
    return {{"nicknames", suggestNicknames(request.player())}};
}

Value changeSign(Request& request) {
    std::string sign = request.string("sign", kLongestSignature);
    require(isSignature(sign), "您输入的内容需在1-20字内，请重新输入");
    requireShowableText(sign);
    // The text is moved only here, after both checks have read it.
    request.player().account().sign = std::move(sign);
    return {};
}

/// The request's `pic` is not trusted: the card says what the portrait is.
Value changeHead(Request& request) {
    const Player player = request.player();
    const OwnedCard& card = player.cards().byId(request.number("cardId"));
    // `leader` holds the id of the owned card, while the portrait is found by `cardId`, the key of
    // its row in the card table.
    player.account().leader = card.id;
    player.account().picTag = picTagOf(request.data.CardData.at(card.cardId));
    return {};
}

/// The features that own the sections, the mail, the gifts and the company extend this reply.
Value homeCard(Request& request) {
    const Account& account = request.player().account();
    // `hasGift` starts at 0 here, and `markGifts` of the gift box module sets it to 1 when an
    // unopened box waits.
    return {{"companyId", account.companyId},
            {"companyName", companyNameOf(request.player())},
            {"sign", account.sign},
            {"hasMsg", 0},
            {"hasGift", 0},
            {"tasks", Value::array()}};
}

} // namespace

// Creating a role and asking for name suggestions must work while there is no role yet, hence
// their wider access.
void addHomeModule(Modules& modules) {
    modules.on(NetModule::home::createrole, createRole, Access::GameBeforeRole);
    modules.on(NetModule::home::newer, newer);
    modules.on(NetModule::home::player, homeCard);
    modules.on(NetModule::home::energy, buyEnergy);
    modules.on(NetModule::home::nickname, changeNickname);
    modules.on(NetModule::home::nicknameBegin, nicknameBegin, Access::GameBeforeRole);
    modules.on(NetModule::home::sign, changeSign);
    modules.on(NetModule::home::head, changeHead);
}

} // namespace qm::server
