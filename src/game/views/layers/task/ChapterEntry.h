#pragma once

#include "game/data/task/SectionInfo.h"
#include "game/views/layers/task/WheelEntry.h"

namespace qm {

/// The wheel's row for a chapter of any line: its number, its name and the badge of the newest.
class ChapterEntry : public WheelEntry {
public:
    const ChapterRow& chapter() const { return chapter_entity; }

protected:
    ChapterEntry(const ChapterInfo& entry, Look look);

    /// The selected row was tapped, and its chapter may be asked for.
    virtual void chosen() = 0;

private:
    void tapped() override;

    const ChapterRow& chapter_entity;
};

/// A chapter of the main line, which is grey until the player has the level that it needs.
class TaskMainChapterItemNode : public ChapterEntry {
public:
    explicit TaskMainChapterItemNode(const ChapterInfo& entry);

    bool canOpen() const;
    void convertToSelect() override;

private:
    Pictures pictures() const override;
    void chosen() override;

    Node& enterMark_;
    Node& levelNeeded_;
};

class TaskSubChapterItemNode : public ChapterEntry {
public:
    explicit TaskSubChapterItemNode(const ChapterInfo& entry);

private:
    void chosen() override;
};

} // namespace qm
