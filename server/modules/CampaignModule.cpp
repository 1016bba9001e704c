/*
 * Tells the client which campaign sections a player has reached and how many attempts are left on
 * them, and sells resets of used attempts. Both listings go through reachedOn, which filters and
 * sorts the static section table, and then join each row with the player's standing in the
 * Campaign ledger. The reset and the seed write to that same ledger, so their changes appear in
 * the next listing.
 */
#include "rules/CampaignRules.h"
#include "server/core/Modules.h"
#include "server/ledger/Campaign.h"

#include <algorithm>
#include <tuple>

namespace qm::server {
namespace {

// The same for every row sent, since only reached sections are listed at all.
constexpr int kOpenType = 1;

/// The sections that the player has reached on a line, in the order of the campaign.
std::vector<const SectionRow*> reachedOn(Player player, ChapterType line) {
    const StaticData& data = player.world().data;
    std::vector<const SectionRow*> sections;
    for (const SectionRow& section : data.SectionData) {
        if (data.ChapterData.orBlank(section.chapterId).type == line && hasReached(player, section))
            sections.push_back(&section);
    }
    // The order of the table is not relied on: chapter number decides first, then section number,
    // so section 9 of chapter 1 comes before section 1 of chapter 2. The pointers lead into the
    // static data and are not copies.
    std::ranges::sort(sections, {}, [&](const SectionRow* section) {
        return std::tuple(data.ChapterData.at(section->chapterId).chapterNo, section->sectionNo);
    });
    return sections;
}

// Adds to a reply that is passed in, where the other handlers return their own. Main sections come
// before sub sections in one list. The fourth cell is the attempts left, not those used: a count
// of 3 with 2 used is sent as 1.
void addSections(Request& request, Value& reply) {
    const Player player = request.player();
    Value rows = Value::array();
    for (const ChapterType line : {ChapterType::Main, ChapterType::Sub}) {
        for (const SectionRow* section : reachedOn(player, line)) {
            const SectionStanding standing = player.state<Campaign>().standingOf(*section);
            rows.push(Value::row(section->sysId, standing.star, kOpenType, section->count - standing.attemptsUsed,
                                 standing.resetNum));
        }
    }
    reply.set("tasks", rows);
}

// These rows have three cells, without the stars and the resets that addSections sends, so the two
// layouts are not interchangeable.
Value activity(Request& request) {
    const Player player = request.player();
    Value rows = Value::array();
    for (const SectionRow* section : reachedOn(player, ChapterType::Activity)) {
        const int used = player.state<Campaign>().standingOf(*section).attemptsUsed;
        rows.push(Value::row(section->sysId, kOpenType, section->count - used));
    }
    return {{"tasks", rows}};
}

Value reset(Request& request) {
    const Player player = request.player();
    const SectionRow& section = existing(request.data.SectionData.find(request.number("sectionId")), "没有这个关卡");
    require(request.data.ChapterData.orBlank(section.chapterId).type == ChapterType::Sub, "只有支线关卡可以重置");
    SectionStanding& standing = player.state<Campaign>().sections[section.sysId];
    // Stops a reset that would change nothing before any money is taken.
    require(standing.attemptsUsed > 0, "挑战次数已满，无需重置");
    // With a sectionBuy of 2, resets pass at a resetNum of 0 and 1, and the third is refused.
    require(standing.resetNum < player.vipRow().sectionBuy, "今日重置次数已用完");
    // The price depends on the resets made before this one, so it has to be read before resetNum
    // goes up; the first reset is priced with 0.
    player.payMoney(request.data.sectionResetPrice(standing.resetNum));
    standing.attemptsUsed = 0;
    ++standing.resetNum;
    return {{"money", player.account().money}};
}

/// `mainWins` and `subWins` are the numbers of ordinary sections won with three stars, from the first on. `stars`
/// then sets those of single sections, by their id.
void seedCampaign(Player player, const Value& seed) {
    const StaticData& data = player.world().data;
    std::map<ChapterType, int> wins{{ChapterType::Main, seed["mainWins"].toInt()},
                                    {ChapterType::Sub, seed["subWins"].toInt()}};
    // Each ordinary section uses up one win of its line, in table order: mainWins of 3 gives stars
    // to the first three main rows. Resource sections are skipped before the count is touched.
    // Other chapter types start at 0 in the map and only fall, so they never get stars.
    for (const SectionRow& section : data.SectionData) {
        if (!section.isResource() && wins[data.ChapterData.orBlank(section.chapterId).type]-- > 0)
            player.state<Campaign>().sections[section.sysId].star = kMostStars;
    }
    // Runs last, so that a single section's entry overrides what the win counts gave it.
    for (const auto& [sectionId, star] : seed["stars"].as<std::map<int, int>>())
        player.state<Campaign>().sections[sectionId].star = star;
}

} // namespace

void addCampaignModule(Modules& modules) {
    modules.extend(NetModule::home::player, addSections);
    modules.on(NetModule::task::activity, activity);
    modules.on(NetModule::task::reset, reset);
    modules.onSeed(seedCampaign);
}

} // namespace qm::server
