#pragma once

#include "game/data/card/CardInfo.h"
#include "game/data/task/SectionInfo.h"
#include "game/data/task/TaskGoalInfo.h"

#include <optional>
#include <vector>

namespace qm {

/// What a first win has opened.
struct OpenedSections {
    /// The next ordinary section, in this chapter or the next; null at the end of the line.
    SectionEntry next;
    /// The resource sections on the way to it that had no entry yet.
    SectionEntries resources;
};

/// What a won battle changed in its section's entry.
struct BookedWin {
    int sectionId = 0;
    int oldStar = 0; ///< 0 for the section's first win.
    OpenedSections opened;
};

/// Where the player would go on to from a section.
struct NextSection {
    const ChapterRow* chapter = nullptr; ///< Set when that lies in the next chapter.
    const SectionRow* section = nullptr; ///< Null when there is none, or its chapter is still shut.
};

/// The player's campaign: the sections and chapters reached on the three lines, the tasks, and the helpers for hire.
/// The player-data root owns it. The server's list is the record, and the client appends what a win opens; a section is
/// never listed twice. Rows without static data are passed over, and a malformed reply throws before anything changes.
class TaskMainInfo {
public:
    using Tasks = std::vector<TaskGoalInfo>;

    struct SubValue {
        int subType = 0;
        int tag = 0;
    };

    // In the order in which they were reached.
    SectionEntries TaskMainInfos;
    SectionEntries TaskSubInfos;
    SectionEntries TaskActivityInfos;
    std::vector<ChapterInfo> TaskMainChapterInfos;
    std::vector<ChapterInfo> TaskSubChapterInfos;
    std::vector<ChapterInfo> TaskActivityChapterInfos;

    // Both are absent until the server has sent the tasks.
    std::optional<Tasks> TaskDayInfos;
    std::optional<Tasks> TaskAchievementInfos;

    std::vector<CardInfo> HelperCards;

    /// The last campaign battle won in this login, for the result screen to show on the section screen.
    std::optional<BookedWin> lastWin;

    SubValue goalSubVal;
    SubValue achievementSubVal;
    /// Some task can be claimed, and the heads-up bar shows a badge.
    bool taskStutas = false;

    /// Rebuilds the main and the sub line from rows in the order of the campaign.
    void parseMainAndSubSection(const Value& rows);
    void initTaskMainAndSub(const SectionEntries& entries);
    void parseActivitySection(const Value& rows);

    /// Opens what follows a section that was won for the first time.
    OpenedSections addBackMainSection(const SectionInfo& won);
    OpenedSections addBackSubSection(const SectionInfo& won);
    /// Adds the resource section of every main chapter whose last ordinary section is reached. The caller makes sure
    /// that the exchange is open.
    void initResourcesTask();
    /// Writes a won battle into its section's entry: one attempt spent where a fight counts them, the stars it won
    /// (fewer ones too) and, at the first win of an ordinary section, what follows it. Keeps that as `lastWin`. Nothing
    /// for a section that is not reached.
    void bookWin(int sectionId, int star);

    /// Adds nothing. The line is that of the entry's chapter.
    NextSection getNextSection(const SectionInfo& entry) const;
    /// Whether the main line is far enough for this sub chapter.
    bool verifySubChapterOpen(const ChapterRow& subChapter) const;
    /// Whether all its sections are reached, and the ordinary ones won.
    bool verifyIsChapterPass(const ChapterRow& chapter) const;
    SectionEntries getSectionsBySysId(int chapterId) const;
    /// Null for a section that is not reached.
    SectionEntry getSectionBySysId(int sectionId) const;

    void parseTask(const Value& rows);
    /// Adds the tasks that are offered from a level above the old one, once the lists have arrived.
    void add_newTaskInfo(int oldLevel, int newLevel);
    /// Does nothing for a task that is not listed.
    void update_taskInfoById(const TaskGoalInfo& task);
    /// Takes a claimed task off its list, and puts the next of its chain there.
    void delete_taskInfoById(int taskId);
    static std::optional<TaskGoalInfo> get_NextTask(const TaskRow& task);
    /// A copy of the daily tasks or of the achievements; empty until they have arrived.
    Tasks tasksOf(int taskType) const;
    bool hasClaimable(int taskType) const;
    /// The badge shows while a task can be claimed.
    void refreshTaskStutas();
    /// With no reply: the task screens keep the group that is open.
    void setGoalSubVal(int subType, int tag) { goalSubVal = {subType, tag}; }
    /// With no reply: the achievement screens keep the group that is open.
    void setAchievementSubVal(int subType, int tag) { achievementSubVal = {subType, tag}; }

    void parseTaskHelperResult(const Value& rows);

    void fields(auto& field) {
        field("main", TaskMainInfos)("sub", TaskSubInfos)("activity", TaskActivityInfos);
        field("mainChapters", TaskMainChapterInfos)("subChapters", TaskSubChapterInfos);
        field("activityChapters", TaskActivityChapterInfos)("daily", TaskDayInfos)("achievements",
                                                                                   TaskAchievementInfos);
        field("helpers", HelperCards);
    }

private:
    struct Line {
        SectionEntries& sections;
        std::vector<ChapterInfo>& chapters;
    };

    Line lineOf(ChapterType type);
    void append(const SectionEntry& entry);
    /// Null when the section has an entry already.
    SectionEntry addFresh(const SectionRow& section);
    OpenedSections openWithinChapter(const SectionInfo& won);
    SectionEntry openChapter(const ChapterRow& chapter);
    void addSubChapterByMainChapterPass(const ChapterRow& subChapter);
    Tasks* listOf(const TaskRow* task);
};

/// That of the player-data root.
TaskMainInfo& taskMainInfo();

} // namespace qm
