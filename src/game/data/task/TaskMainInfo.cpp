/*
 * Keeps the campaign's three section lines with their chapters, and the two task lists. Server
 * rows are parsed into a temporary list and then replace the old entries; new sections go through
 * `append`, which also lists their chapter. A win enters at `bookWin`, which changes the entry and
 * lets `addBackMainSection` or `addBackSubSection` search the static data for what opens next;
 * `initTaskMainAndSub` runs the same two after a reload. Task changes find their list through
 * `listOf`, which gives null until `parseTask` has run.
 */
#include "game/data/task/TaskMainInfo.h"

#include "frame/managers/NativeDbManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "platform/core/Value.h"
#include "rules/TaskGoals.h"
#include "util/Text.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace qm {
namespace {

constexpr int kResourceSectionNo = 11;
/// The daily chain whose tasks the server hands out one at a time, by the hour.
constexpr int kTimedDailyChain = 2;

const SectionRow* sectionOf(const ChapterRow& chapter, int sectionNo) {
    return staticData().getSectionInfoByChapterIdAndSectionNo(chapter.sysId, sectionNo);
}

const ChapterRow* chapterAfter(const ChapterRow& chapter) {
    return staticData().getChapterInfoByTypeAndChapterNo(chapter.type, chapter.chapterNo + 1);
}

/// The resource sections that follow an entry in its chapter, and the ordinary one after them, if any.
struct Onward {
    std::vector<const SectionRow*> resources;
    const SectionRow* ordinary = nullptr;
};

Onward onwardFrom(const SectionInfo& entry) {
    Onward onward;
    int sectionNo = entry.sectionData->sectionNo;
    // The number is raised before the lookup, so the entry itself is left out. The loop stops at
    // an ordinary section or at a gap: from section 10, with a resource section 11 and no 12, it
    // yields 11 and a null `ordinary`, which callers read as the end of the chapter.
    while ((onward.ordinary = sectionOf(*entry.chapterData, ++sectionNo)) && onward.ordinary->isResource())
        onward.resources.push_back(onward.ordinary);
    return onward;
}

/// The last ordinary section of a line, if it is won.
SectionEntry wonFrontier(const SectionEntries& line) {
    // Resource sections at the end are skipped, as they do not hold up the line. If the last
    // ordinary section has no stars, it is still to be fought and nothing may open after it.
    for (const SectionEntry& entry : line | std::views::reverse) {
        if (!entry->isResource())
            return entry->star != 0 ? entry : nullptr;
    }
    return nullptr;
}

template <class Read>
auto readRows(const Value& rows, Read read) {
    // The rows are collected in a local list, so a row that throws does so before the caller has
    // cleared or replaced its own.
    std::vector<std::invoke_result_t<Read, const Value&>> entries;
    for (const Value& row : rows.items())
        entries.push_back(read(row));
    return entries;
}

void sortById(TaskMainInfo::Tasks& tasks) {
    std::ranges::stable_sort(tasks, {}, &TaskGoalInfo::taskId);
}

bool follows(const TaskRow& later, const TaskRow& earlier) {
    return later.taskType == earlier.taskType && later.taskCode == earlier.taskCode &&
           later.taskOrder == earlier.taskOrder + 1;
}

// The first task of a chain is due unless it is listed already. A later one needs its direct
// predecessor listed as claimed, or an empty list.
bool isDue(const TaskRow& task, const TaskMainInfo::Tasks& list) {
    if (task.taskOrder <= 1)
        return std::ranges::find(list, task.sysId, &TaskGoalInfo::taskId) == list.end();
    return list.empty() || std::ranges::any_of(list, [&](const TaskGoalInfo& listed) {
               return listed.status == TaskStatus::Claimed && follows(task, *listed.taskInfo);
           });
}

} // namespace

TaskMainInfo::Line TaskMainInfo::lineOf(ChapterType type) {
    // The result refers to this object's own lists, so writing through it changes the record.
    // Types other than main and sub fall to the activity line.
    if (type == ChapterType::Main)
        return {TaskMainInfos, TaskMainChapterInfos};
    if (type == ChapterType::Sub)
        return {TaskSubInfos, TaskSubChapterInfos};
    return {TaskActivityInfos, TaskActivityChapterInfos};
}

void TaskMainInfo::append(const SectionEntry& entry) {
    const ChapterRow& chapter = *entry->chapterData;
    const Line line = lineOf(chapter.type);
    line.sections.push_back(entry);
    // A chapter is listed together with its first section, which keeps the chapters in the order
    // in which they were reached. The entry must have its `chapterData`.
    if (std::ranges::find(line.chapters, chapter.sysId, &ChapterInfo::id) == line.chapters.end())
        line.chapters.emplace_back(chapter);
}

SectionEntry TaskMainInfo::addFresh(const SectionRow& section) {
    // This check lets the opening methods run again over the same ground, after a reload for
    // instance, without listing a section twice.
    if (getSectionBySysId(section.sysId))
        return nullptr;
    SectionEntry entry = SectionInfo::initWithVal(section.sysId, 0, 1, section.count, 0);
    append(entry);
    return entry;
}

void TaskMainInfo::parseMainAndSubSection(const Value& rows) {
    initTaskMainAndSub(readRows(rows, SectionInfo::init));
}

void TaskMainInfo::initTaskMainAndSub(const SectionEntries& entries) {
    TaskMainInfos.clear();
    TaskSubInfos.clear();
    TaskMainChapterInfos.clear();
    TaskSubChapterInfos.clear();
    for (const SectionEntry& entry : entries) {
        const ChapterRow* chapter = entry->chapterData;
        if (chapter && (chapter->type == ChapterType::Main || chapter->type == ChapterType::Sub))
            append(entry);
    }
    // If the last ordinary section is won but its successor is not among the rows, the successor
    // is added here. The main line goes first, because its last chapter decides in
    // `verifySubChapterOpen` whether the sub line may go on. `won` is held by value, since the
    // call appends to the list it came from.
    if (const SectionEntry won = wonFrontier(TaskMainInfos))
        addBackMainSection(*won);
    if (const SectionEntry won = wonFrontier(TaskSubInfos))
        addBackSubSection(*won);
    // `openChapter` sets these marks only when it adds a chapter, so after a plain reload the last
    // chapter of both lines has to be marked here.
    for (std::vector<ChapterInfo>* chapters : {&TaskMainChapterInfos, &TaskSubChapterInfos}) {
        if (!chapters->empty())
            chapters->back().newOpen = ChapterInfo::Age::Newest;
    }
    // Comes last, because it goes by the main chapters and sections listed so far, including those
    // just opened.
    if (player().hasOpenTran())
        initResourcesTask();
}

void TaskMainInfo::parseActivitySection(const Value& rows) {
    const SectionEntries entries = readRows(rows, ActivitySectionInfo::init);
    TaskActivityInfos.clear();
    TaskActivityChapterInfos.clear();
    for (const SectionEntry& entry : entries) {
        if (entry->chapterData && entry->chapterData->type == ChapterType::Activity)
            append(entry);
    }
}

OpenedSections TaskMainInfo::openWithinChapter(const SectionInfo& won) {
    const Onward onward = onwardFrom(won);
    OpenedSections opened;
    for (const SectionRow* resource : onward.resources) {
        // Without the exchange the resource sections are passed over, but the ordinary section
        // behind them still opens.
        if (const SectionEntry entry = player().hasOpenTran() ? addFresh(*resource) : nullptr)
            opened.resources.push_back(entry);
    }
    if (onward.ordinary)
        opened.next = addFresh(*onward.ordinary);
    return opened;
}

SectionEntry TaskMainInfo::openChapter(const ChapterRow& chapter) {
    const SectionRow* first = sectionOf(chapter, 1);
    SectionEntry entry = first ? addFresh(*first) : nullptr;
    // The marks move only if the first section was really added. A chapter that was open before
    // leaves them as they are.
    if (entry) {
        for (ChapterInfo& reached : lineOf(chapter.type).chapters)
            reached.newOpen = reached.id == chapter.sysId ? ChapterInfo::Age::Newest : ChapterInfo::Age::Old;
    }
    return entry;
}

OpenedSections TaskMainInfo::addBackMainSection(const SectionInfo& won) {
    OpenedSections opened = openWithinChapter(won);
    // The static data is asked again because a null `opened.next` is ambiguous: the following
    // section may simply be listed already, and then the chapter is not finished.
    if (onwardFrom(won).ordinary)
        return opened;
    const ChapterRow& finished = *won.chapterData;
    // Finishing main chapter 3 offers sub chapter 2. What opens there is not reported in `opened`,
    // which describes the main line.
    if (const ChapterRow* sub = staticData().getChapterInfoByTypeAndChapterNo(ChapterType::Sub, finished.chapterNo - 1))
        addSubChapterByMainChapterPass(*sub);
    if (const ChapterRow* next = chapterAfter(finished))
        opened.next = openChapter(*next);
    return opened;
}

OpenedSections TaskMainInfo::addBackSubSection(const SectionInfo& won) {
    OpenedSections opened = openWithinChapter(won);
    // `next.chapter` is null when the next section lies in the same chapter, which
    // `openWithinChapter` has handled already. `next.section` is null while the next chapter is
    // shut.
    if (const NextSection next = getNextSection(won); next.chapter && next.section)
        opened.next = openChapter(*next.chapter);
    return opened;
}

void TaskMainInfo::bookWin(int sectionId, int star) {
    // A copy of the entry pointer, not a reference into the list, because the openings below may
    // make that list grow.
    const SectionEntry section = getSectionBySysId(sectionId);
    if (!section)
        return;
    const ChapterType line = section->chapterData->type;
    if (line == ChapterType::Sub || (line == ChapterType::Main && section->isResource()))
        --section->num;
    // `exchange` writes the new stars and hands back the old ones, which tell a first win from a
    // repeat. `booked` refers into `lastWin`, so what is assigned to `opened` below ends up there;
    // a repeat leaves it empty.
    BookedWin& booked = lastWin.emplace(BookedWin{sectionId, std::exchange(section->star, star)});
    if (booked.oldStar != 0 || section->isResource())
        return;
    if (line == ChapterType::Main)
        booked.opened = addBackMainSection(*section);
    else if (line == ChapterType::Sub)
        booked.opened = addBackSubSection(*section);
}

void TaskMainInfo::addSubChapterByMainChapterPass(const ChapterRow& subChapter) {
    const ChapterRow* last = TaskSubChapterInfos.empty() ? nullptr : TaskSubChapterInfos.back().chapterData;
    // Sub chapters open in sequence. If the player has not passed the one before, nothing opens
    // now, and `addBackSubSection` opens this one once that is finished and the main line is far
    // enough.
    if (!last || (last->chapterNo + 1 == subChapter.chapterNo && verifyIsChapterPass(*last)))
        openChapter(subChapter);
}

void TaskMainInfo::initResourcesTask() {
    // Walks a copy, since `addFresh` leads to `append`, which can write to the list of chapters.
    for (const ChapterInfo& chapter : std::vector(TaskMainChapterInfos)) {
        const SectionRow* before = sectionOf(*chapter.chapterData, kResourceSectionNo - 1);
        const SectionRow* resource = sectionOf(*chapter.chapterData, kResourceSectionNo);
        // An entry for section 10 is enough here; its stars are not looked at.
        if (before && resource && getSectionBySysId(before->sysId))
            addFresh(*resource);
    }
}

NextSection TaskMainInfo::getNextSection(const SectionInfo& entry) const {
    if (const SectionRow* section = onwardFrom(entry).ordinary)
        return {nullptr, section};
    const ChapterRow* chapter = chapterAfter(*entry.chapterData);
    const SectionRow* first = chapter ? sectionOf(*chapter, 1) : nullptr;
    if (!first)
        return {};
    const bool isOpen =
        chapter->type == ChapterType::Main || (chapter->type == ChapterType::Sub && verifySubChapterOpen(*chapter));
    // The chapter is returned even when it is shut, so that a caller can tell a shut chapter from
    // the end of the line. An activity chapter comes back without a section.
    return {chapter, isOpen ? first : nullptr};
}

bool TaskMainInfo::verifySubChapterOpen(const ChapterRow& subChapter) const {
    // With main chapter 4 reached last, 4 - 1 = 3, so sub chapter 2 is open and sub chapter 3 is
    // not.
    return !TaskMainChapterInfos.empty() &&
           TaskMainChapterInfos.back().chapterData->chapterNo - 1 > subChapter.chapterNo;
}

bool TaskMainInfo::verifyIsChapterPass(const ChapterRow& chapter) const {
    const SectionEntries reached = getSectionsBySysId(chapter.sysId);
    // The sizes are compared first, because the stars of the reached sections say nothing of those
    // without an entry. With `sectionIds` "1,2,3", two won sections do not pass the chapter. A
    // listed resource section must have an entry, but needs no stars.
    return reached.size() == split(chapter.sectionIds, ",").size() &&
           std::ranges::all_of(reached, [](const SectionEntry& each) { return each->star > 0 || each->isResource(); });
}

SectionEntries TaskMainInfo::getSectionsBySysId(int chapterId) const {
    SectionEntries found;
    for (const SectionEntries* line : {&TaskMainInfos, &TaskSubInfos, &TaskActivityInfos}) {
        std::ranges::copy_if(*line, std::back_inserter(found),
                             [&](const SectionEntry& entry) { return entry->chapterData->sysId == chapterId; });
    }
    return found;
}

SectionEntry TaskMainInfo::getSectionBySysId(int sectionId) const {
    for (const SectionEntries* line : {&TaskMainInfos, &TaskSubInfos, &TaskActivityInfos}) {
        if (const auto found = std::ranges::find(*line, sectionId, &SectionInfo::mainId); found != line->end())
            return *found;
    }
    return nullptr;
}

// Null for a missing row, for other task types and for lists that have not arrived; callers then
// leave the record alone.
TaskMainInfo::Tasks* TaskMainInfo::listOf(const TaskRow* task) {
    if (task && task->taskType == kDailyTask && TaskDayInfos)
        return &*TaskDayInfos;
    if (task && task->taskType == kAchievement && TaskAchievementInfos)
        return &*TaskAchievementInfos;
    return nullptr;
}

void TaskMainInfo::parseTask(const Value& rows) {
    Tasks tasks = readRows(rows, TaskGoalInfo::init);
    sortById(tasks);
    // Both lists must exist before the loop, or `listOf` would give null and the tasks would be
    // dropped. A list that stays empty still counts as arrived.
    TaskDayInfos.emplace();
    TaskAchievementInfos.emplace();
    for (const TaskGoalInfo& task : tasks) {
        if (Tasks* list = listOf(task.taskInfo))
            list->push_back(task);
    }
}

void TaskMainInfo::add_newTaskInfo(int oldLevel, int newLevel) {
    for (const TaskRow& task : staticData().TaskData) {
        Tasks* list = listOf(&task);
        // The old level is excluded and the new one included: going from 10 to 12 takes tasks of
        // levels 11 and 12.
        if (list && oldLevel < task.level && task.level <= newLevel && task.overId > 0 && isDue(task, *list))
            list->emplace_back(task.sysId);
    }
}

void TaskMainInfo::update_taskInfoById(const TaskGoalInfo& task) {
    Tasks* list = listOf(task.taskInfo);
    if (!list)
        return;
    if (const auto listed = std::ranges::find(*list, task.taskId, &TaskGoalInfo::taskId); listed != list->end())
        *listed = task;
}

void TaskMainInfo::delete_taskInfoById(int taskId) {
    const TaskRow* task = staticData().TaskData.find(taskId);
    Tasks* list = listOf(task);
    // Stops if nothing was removed, so a repeated call does not add the successor twice. Past this
    // point `task` is not null, because `listOf` gives no list for a null row.
    if (!list || std::erase_if(*list, [&](const TaskGoalInfo& listed) { return listed.taskId == taskId; }) == 0)
        return;
    // The successor in the timed chain is left to the server; adding it here would offer it too
    // early.
    const bool isTimed = task->taskType == kDailyTask && task->taskCode == kTimedDailyChain;
    if (const std::optional<TaskGoalInfo> next = get_NextTask(*task); next && !isTimed) {
        list->push_back(*next);
        sortById(*list);
    }
}

std::optional<TaskGoalInfo> TaskMainInfo::get_NextTask(const TaskRow& task) {
    // The successor has the same type and code and an order higher by one, so a gap in the orders
    // ends the chain.
    const TaskRow* next = staticData().TaskData.findFirst([&](const TaskRow& row) { return follows(row, task); });
    return next ? std::optional(TaskGoalInfo(next->sysId)) : std::nullopt;
}

TaskMainInfo::Tasks TaskMainInfo::tasksOf(int taskType) const {
    // Any type other than the daily one yields the achievements.
    return (taskType == kDailyTask ? TaskDayInfos : TaskAchievementInfos).value_or(Tasks{});
}

bool TaskMainInfo::hasClaimable(int taskType) const {
    return std::ranges::count(tasksOf(taskType), TaskStatus::Claimable, &TaskGoalInfo::status) > 0;
}

void TaskMainInfo::refreshTaskStutas() {
    // The methods that change the lists do not call this, so the flag stays at its old value until
    // a caller does.
    taskStutas = hasClaimable(kDailyTask) || hasClaimable(kAchievement);
}

void TaskMainInfo::parseTaskHelperResult(const Value& rows) {
    HelperCards = readRows(rows, [](const Value& row) {
        CardInfo card;
        card.init3(row).parse();
        return card;
    });
}

TaskMainInfo& taskMainInfo() {
    return *player().taskMainInfo;
}

} // namespace qm
