#pragma once

#include "game/data/task/SectionInfo.h"
#include "game/views/layers/task/WheelEntry.h"

namespace qm {

/// The wheel's row for a section of any line: its number, its name and its stars.
class SectionWheelEntry : public WheelEntry {
public:
    const SectionEntry& section() const { return section_entity; }
    /// Draws the stars that the entry has now.
    void updateStar();

protected:
    SectionWheelEntry(SectionEntry entry, Look look);

    /// Shows what a fight costs.
    void addEnergy();
    /// The selected row was tapped.
    virtual void chosen() = 0;

private:
    void tapped() override;

    SectionEntry section_entity;
    Node& stars_;
};

class TaskMainSectionItemNode : public SectionWheelEntry {
public:
    explicit TaskMainSectionItemNode(SectionEntry entry);

private:
    void chosen() override;
};

class TaskSubSectionItemNode : public SectionWheelEntry {
public:
    explicit TaskSubSectionItemNode(SectionEntry entry);

private:
    void chosen() override;
};

} // namespace qm
