/*
 * Works out which sections a player may enter and how often a day, and books the wins. What is
 * open is not stored: it is worked out anew from the stars in `Campaign` and the order of the
 * static rows. `requireEntry` checks without using up an attempt, and `recordWins` counts attempts
 * without checking, so the first has to come before the second.
 */
#include "server/ledger/Campaign.h"

#include "rules/GameSystem.h"
#include "server/core/Refusal.h"

#include <fmt/format.h>

#include <algorithm>

namespace qm::server {
namespace {

/// The last ordinary section of a chapter before that number; null when there is none.
const SectionRow* ordinaryBefore(const StaticData& data, int chapterId, int sectionNo) {
    const SectionRow* last = nullptr;
    for (const SectionRow& row : data.SectionData) {
        const bool before = row.chapterId == chapterId && row.sectionNo < sectionNo && !row.isResource();
        if (before && (!last || row.sectionNo > last->sectionNo))
            last = &row;
    }
    return last;
}

bool hasFinished(Player player, ChapterType line, int chapterNo) {
    const StaticData& data = player.world().data;
    // A chapter that does not exist or has no ordinary section counts as unfinished, so what
    // depends on it stays shut.
    const ChapterRow* chapter = data.getChapterInfoByTypeAndChapterNo(line, chapterNo);
    const SectionRow* last = chapter ? ordinaryBefore(data, chapter->sysId, INT_MAX) : nullptr;
    return last && player.state<Campaign>().starOf(*last) > 0;
}

bool hasReached(Player player, const ChapterRow& chapter) {
    if (chapter.type == ChapterType::Activity)
        return true;
    const bool follows = chapter.chapterNo == 1 || hasFinished(player, chapter.type, chapter.chapterNo - 1);
    // Outside the main line a chapter also needs the main chapter one number further on: number 3
    // opens once number 2 of its own line and main chapter 4 are finished.
    return follows &&
           (chapter.type == ChapterType::Main || hasFinished(player, ChapterType::Main, chapter.chapterNo + 1));
}

} // namespace

SectionStanding Campaign::standingOf(const SectionRow& section) const {
    const auto found = sections.find(section.sysId);
    return found == sections.end() ? SectionStanding{} : found->second;
}

void Campaign::newDay() {
    // The stars stay, and with them the sections they have opened.
    for (auto& [id, standing] : sections)
        standing.attemptsUsed = standing.resetNum = 0;
}

bool hasReached(Player player, const SectionRow& section) {
    const StaticData& data = player.world().data;
    const ChapterRow* chapter = data.ChapterData.find(section.chapterId);
    if (!chapter)
        return false;
    // Resource sections are passed over. Where section 2 of a main chapter is one, section 3 waits
    // for a star in 1, while 2 needs 1 to be reached, not won, and the player to have the
    // exchange's level.
    const SectionRow* previous = ordinaryBefore(data, section.chapterId, section.sectionNo);
    if (section.isResource()) {
        const SystemOpenRow* exchange = data.SystemOpenData.find(static_cast<int>(GameSystem::Exchange));
        return exchange && exchange->level <= player.account().level &&
               (previous ? hasReached(player, *previous) : hasReached(player, *chapter));
    }
    if (!previous || chapter->type == ChapterType::Activity)
        return hasReached(player, *chapter);
    return player.state<Campaign>().starOf(*previous) > 0;
}

bool hasAttempts(const StaticData& data, const SectionRow& section) {
    return section.isResource() || data.ChapterData.at(section.chapterId).type != ChapterType::Main;
}

void requireEntry(Player player, const SectionRow& section, int times) {
    const StaticData& data = player.world().data;
    require(hasReached(player, section), "该关卡尚未开启");
    const ChapterRow& chapter = data.ChapterData.at(section.chapterId);
    require(chapter.type != ChapterType::Main || player.account().level >= chapter.difficult,
            fmt::format("该章节需要达到{}级", chapter.difficult));
    if (hasAttempts(data, section)) {
        const int used = player.state<Campaign>().sections[section.sysId].attemptsUsed;
        // With a `count` of 3 and 2 used, a `times` of 2 is refused as a whole.
        require(used + times <= section.count, "今日挑战次数不足");
    }
}

void recordWins(Player player, const SectionRow& section, int star, int times) {
    const StaticData& data = player.world().data;
    SectionStanding& standing = player.state<Campaign>().sections[section.sysId];
    // Takes the place of the earlier star, so the caller settles which one is kept.
    standing.star = star;
    if (hasAttempts(data, section))
        standing.attemptsUsed += times;
    const bool isMain = data.ChapterData.at(section.chapterId).type == ChapterType::Main;
    // Each win outside a main chapter counts as an elite one, those in activity chapters too.
    player.did(isMain ? Deed::Kind::WinMainSection : Deed::Kind::WinEliteSection, times, section.sysId);
}

} // namespace qm::server
