#include "tools/drive/Audit.h"

#include "game/data/NewerInfo.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/ShakeInfo.h"
#include "game/data/UserInfo.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/card/CardMainInfo.h"
#include "game/data/card/LineupInfo.h"
#include "game/data/card/SkillMainInfo.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/data/exchange/ExchangeMainInfo.h"
#include "game/data/friend/FriendMainInfo.h"
#include "game/data/giftbox/GiftBoxMainInfo.h"
#include "game/data/home/HomeInfo.h"
#include "game/data/home/MidasMainInfo.h"
#include "game/data/ladder/LadderMainInfo.h"
#include "game/data/lottery/TigerMainInfo.h"
#include "game/data/message/MessageMainInfo.h"
#include "game/data/sea/SeaMainInfo.h"
#include "game/data/store/ShopStoreMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/data/teamfb/TeamFbInfo.h"
#include "util/Text.h"

#include <fmt/format.h>

#include <cstdlib>

namespace qm::drive {
namespace {

constexpr const char* kAccountFields[] = {"nickname", "level",  "exp",         "gold",        "money",
                                          "vipLevel", "vipExp", "energyLimit", "friendPoint", "companyId"};

/// Both sides' books, entry by entry under the same names.
struct Sheet {
    Value client = Value::object();
    Value server = Value::object();

    void add(std::string_view name, const Value& held, const Value& kept) {
        client.set(name, held);
        server.set(name, kept);
    }

    /// The rows of a list, each under its first cell.
    void addRows(std::string_view list, const Value& held, const Value& kept) {
        for (const Value& row : held.items())
            client.set(fmt::format("{} {}", list, row.column(1).toString()), row);
        for (const Value& row : kept.items())
            server.set(fmt::format("{} {}", list, row.column(1).toString()), row);
    }
};

/// The client may keep a stack that has run out; the login reply leaves those out.
Value stackRows(const auto& stacks) {
    Value rows = Value::array();
    for (const auto& [id, stack] : stacks) {
        if (Value row = stack.toRow(); row.column(3).toInt() != 0 || row.column(4).toInt() != 0)
            rows.push(std::move(row));
    }
    return rows;
}

void addAccount(Sheet& sheet, const Value& account, const SinceHeard& since) {
    const Value held = userInfo();
    for (const std::string_view field : kAccountFields) {
        if (field != "companyId" || held[field].toInt() != 0 || !since.takenIn())
            sheet.add(field, held[field], account[field]);
    }
    // The two energy clocks do not tick in the same second.
    if (std::abs(userInfo().energy - account["energy"].toInt()) > 1)
        sheet.add("energy", userInfo().energy, account["energy"]);
    sheet.add("tutorial", join(userInfo().NewerInfo->newerIndex), account["newer"]);
}

void addBelongings(Sheet& sheet, const Value& login) {
    sheet.addRows("prop stack", stackRows(bagMainInfo().PropsInfos), login["props"]);
    sheet.addRows("equipment stack", stackRows(bagMainInfo().EquipmentInfos), login["equips"]);
    sheet.addRows("fragment stack", stackRows(bagMainInfo().FragmentInfos), login["fragments"]);
    Value cards = Value::array();
    for (const auto& [id, card] : cardMainInfo().CardInfos)
        cards.push(card.toRow());
    sheet.addRows("card", cards, login["cards"]);
}

/// Resource sections are left out until they are won: the client adds them later than the server does. Attempts are
/// left out too, since only the server sees a new day begin.
void addSections(Sheet& sheet, const Value& tasks) {
    const auto add = [](Value& rows, const SectionInfo& entry) {
        if (entry.star > 0 || !entry.isResource())
            rows.push(Value::row(entry.mainId, entry.star));
    };
    Value held = Value::array();
    for (const SectionEntries* line : {&taskMainInfo().TaskMainInfos, &taskMainInfo().TaskSubInfos}) {
        for (const SectionEntry& entry : *line)
            add(held, *entry);
    }
    Value kept = Value::array();
    for (const Value& row : tasks.items())
        add(kept, *SectionInfo::init(row));
    sheet.addRows("section", held, kept);
}

/// The ladder, once the client has been shown it. The cooldown runs on both sides, and is left out. The day's tries and
/// purchases are compared while the day in which the client heard them lasts: only the server sees a new day begin. The
/// rank is compared unless a rival has beaten the player's defence since the client heard it.
void addLadder(Sheet& sheet, Caller& server, const SinceHeard& since) {
    const LadderMainInfo& held = ladderInfo();
    if (held.ladderRank == 0)
        return;
    const Value kept = server.call("ladder.main");
    if (!since.defenceBeaten(NetModule::ladder::main_back.name) ||
        !since.defenceBeaten(NetModule::ladder::reset_rival_back.name))
        sheet.add("ladder rank", held.ladderRank, kept["ladderRank"]);
    if (!since.dayBegun(NetModule::ladder::main_back.name)) {
        sheet.add("ladder tries", held.ladderTimes, kept["ladderTimes"]);
        sheet.add("ladder purchases", held.ladderBuyNum, kept["ladderBuyNum"]);
    }
    sheet.add("ladder defence", held.defenseLineup, kept["defenseLineup"]);
}

/// The tickets and the holdings of each good.
void addExchange(Sheet& sheet, const Value& market) {
    const ExchangeMainInfo& exchange = *player().ExchangeMainInfo;
    sheet.add("golden tickets", exchange.goldenTicket, market["goldenTicket"]);
    for (const Value& row : market["futures"].items()) {
        const FuturesInfo* good = exchange.good(row.column(1).toInt());
        sheet.add(fmt::format("futures {}", row.column(1).toInt()), good ? good->num : 0, row.column(6));
    }
}

} // namespace

std::vector<std::string> audit(const Value& login, Caller& server, const SinceHeard& since) {
    Sheet sheet;
    addAccount(sheet, login["account"], since);
    addBelongings(sheet, login);
    // Empty until the heads-up bar has asked for them.
    if (!taskMainInfo().TaskMainInfos.empty())
        addSections(sheet, server.call("home.player")["tasks"]);
    addLadder(sheet, server, since);
    // Empty until the exchange has been opened.
    if (!player().ExchangeMainInfo->FuturesInfos.empty())
        addExchange(sheet, server.call("tran.main"));

    std::vector<std::string> differences;
    const Value both = Value(sheet.client).merge(sheet.server);
    for (const auto& [name, either] : both.members()) {
        if (sheet.client[name] != sheet.server[name]) {
            differences.push_back(fmt::format("{}: the client has {}, the server {}", name, sheet.client[name].dump(),
                                              sheet.server[name].dump()));
        }
    }
    return differences;
}

Value clientBooks() {
    PlayerDynamicManager& root = player();
    return {{"account", *root.UserInfo},
            {"tutorial", *root.UserInfo->NewerInfo},
            {"cards", *root.CardMainInfo},
            {"bag", *root.BagMainInfo},
            {"home", *root.HomePlayer},
            {"goldHand", *root.MidasMainInfo},
            {"mail", *root.MessageMainInfo},
            {"skills", *root.SkillMainInfo},
            {"store", *root.ShopStoreMainInfo},
            {"lottery", *root.TigerMainInfo},
            {"shake", *root.ShakeInfo},
            {"tasks", *root.taskMainInfo},
            {"ladder", *root.LadderMainInfo},
            {"company", *root.CompanyMainInfo},
            {"friends", *root.FriendMainInfo},
            {"sea", *root.SeaMainInfo},
            {"exchange", *root.ExchangeMainInfo},
            {"teamfb", *root.TeamFbInfo},
            {"activities", *root.ActivityMainInfo},
            {"giftBox", *root.GiftBoxMainInfo},
            {"signIn", root.loginRewardInfo}};
}

} // namespace qm::drive
