#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/widgets/ScrollAxis.h"

#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace qm::ui {

/// One row of a zoom list, of the list's item size, to which the screen adds its content. It is removed when it leaves
/// the display, and a new one is made when its entry comes back.
class ZoomItem : public Node {
public:
    ZoomItem(Size size, int id) : Node(size), id_(id) {}

    /// The entry that it shows, from 1.
    int id() const { return id_; }
    /// Its slot: 1 is the top one in view, and 0 the partly hidden one above that.
    int index() const { return index_; }
    bool isEmpty() const { return empty_; }
    void isEmpty(bool empty) { empty_ = empty; }

    /// The first child of a type, if there is one: the row that the screen has put into it.
    template <class T>
    T* content() const {
        for (Node* child : children()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }

private:
    friend class ZoomScrollView;

    int id_;
    int index_ = 0;
    bool empty_ = false;
};

struct ZoomLayout {
    Size viewSize;
    Size itemSize;
    int totalCount = 0;
    int visibleCount = 0;
    int selectionSlot = 1;
    /// One for each slot from 0 to `visibleCount` + 1. Those that are left out are 1.
    std::vector<double> scales;
};

/// The zoom list: a ring of entries that turns through slots of different scales, and rests with one entry in the
/// selection slot. Anchored at its lower left. The visible slots stand on its lower edge, and are lowered if the
/// selection slot would not be in view. No entry is on display twice.
///
/// Its events: "create" asks for an item's content; "change" follows `itemChange`; "click" is a tap on an item;
/// "select" follows every drag and every real move, and a click on the resting item unless that is empty. When the
/// list is left resting on an empty item, it moves on to the nearest filled one. A wholly empty list does not move.
class ZoomScrollView : public Node {
public:
    using Delegate = std::function<void(std::string_view event, ZoomItem&)>;

    /// It has no items before `initialize`.
    ZoomScrollView(ZoomLayout layout, Delegate delegate);

    /// Makes the items anew, entry 1 first and in the selection slot. No "select" follows.
    void initialize(int count);
    void initialize() { initialize(layout_.totalCount); }
    void itemChange();
    /// Brings the item that is now in this slot, or would be, to the selection slot.
    void movetoIndex(int slot);
    /// The item in the selection slot, if there is one.
    ZoomItem* selectedItem() const;

    /// A picture behind the selection slot; an empty path for none.
    void setSelectItemLayer(std::string_view picture);
    void setTouch(bool enabled) { touches_.enabled = enabled; }
    /// A press that moves further is a drag.
    void setClickMovePix(double points) { clickDistance_ = points; }
    /// For how many seconds of its last speed a flick carries the list on.
    void setMoveSpeed(double seconds) { carrySeconds_ = seconds; }
    /// Presses in this rectangle of the list's own space are no clicks.
    void pushExceptClickRect(const Rect& rect) { exceptRects_.push_back(rect); }

protected:
    void update(double seconds) override;

private:
    // Rows number the ring without end in both directions: row 0 shows entry 1.
    double turned() const { return axis_.position() / pitch_; }
    int selectedRow() const;
    int idOf(int row) const;

    void arrange();
    bool createItem(int row);
    void place(ZoomItem& item, int row) const;
    void moveToRow(int row);
    void settle();

    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void release();
    void click(Vec2 worldPoint);

    ZoomLayout layout_;
    Delegate delegate_;
    TouchListener& touches_;
    /// The y of each slot's middle.
    std::vector<double> middles_;
    /// How far the finger moves to turn the ring by one row.
    double pitch_;
    ScrollAxis axis_;
    std::map<int, Handle<ZoomItem>> items_; // by row
    std::set<int> filledIds_;
    Handle<Node> highlight_;
    std::vector<Rect> exceptRects_;
    double clickDistance_ = 10;
    double carrySeconds_ = 0.12;
    double grabbedAt_ = 0;
    /// Counts the calls of `initialize`, which a handler may make at any time.
    int generation_ = 0;
    bool held_ = false;
    bool dragging_ = false;
    bool selectDue_ = false;
};

} // namespace qm::ui
