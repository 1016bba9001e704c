#pragma once

#include "game/views/layers/task/TaskType.h"
#include "game/views/layers/task/WheelEntry.h"

#include <functional>
#include <memory>
#include <vector>

namespace qm {

class Button;
class ListView;
class Sprite;
enum class ScrollEvent;

/// The wheel list at the right edge of the screen. One row is always selected, in its middle; a button on its dial
/// switches to the other line of a pair. The campaign's wheels are sorted, newest at the top, and count their rows from
/// the bottom; those of the tasks keep the order given, and count from the top.
class TaskControlLayer : public Layer {
public:
    using Entries = std::vector<std::unique_ptr<WheelEntry>>;

    struct Options {
        /// The left edge of the list.
        double homeX = 452;
        bool withSwitch = true;
    };

    /// Hears each change of selection, with the row's number from 1.
    std::function<void(int)> itemChangeInvoke;

    explicit TaskControlLayer(TASKTYPE type) : TaskControlLayer(type, Options{}) {}
    TaskControlLayer(TASKTYPE type, Options options);

    /// Replaces the rows, and selects the top one without a report.
    void initNetData(Entries entries);
    /// The same, with one `Entry` for each record.
    template <class Entry>
    void initNetData(const auto& records) {
        Entries entries;
        for (const auto& record : records)
            entries.push_back(std::make_unique<Entry>(record));
        initNetData(std::move(entries));
    }
    /// Puts a row at the top, and selects it without a report.
    void addAtTop(std::unique_ptr<WheelEntry> entry);
    /// Selects the k-th row from the bottom, or the nearest that there is.
    void scrollToIndex(int k);
    /// Gives every row its look anew.
    void rejustPosition();

    int count() const { return static_cast<int>(item_nodes.size()); }
    /// Null for an empty wheel.
    template <class Entry>
    Entry* getSelectItemData() const {
        return item_nodes.empty() ? nullptr : dynamic_cast<Entry*>(item_nodes[selected_].get());
    }
    /// Null when no row has that id.
    WheelEntry* find(int id) const;

    /// Enables the main line's switch once the sub line has a section.
    void updateControlUI();
    void actionIn();
    void actionOut();

private:
    void addDial();
    void addSwitch();
    void switchLine() const;
    void enlist(std::size_t position, std::unique_ptr<WheelEntry> entry);
    void slide(double fromX, double toX);

    void onScroll(ScrollEvent event);
    void follow(double offset);
    void settle();
    void shrinkSelection(double factor);
    void showArrows();
    bool needSort() const;

    TASKTYPE task_type;
    double homeX_;
    /// From the top.
    std::vector<Handle<WheelEntry>> item_nodes;
    int selected_ = 0;
    Handle<ListView> list_;
    Handle<Sprite> dial_;
    Handle<Sprite> upArrow_;
    Handle<Sprite> downArrow_;
    Handle<Button> switch_;
    Handle<Sprite> switchGlow_;
};

} // namespace qm
