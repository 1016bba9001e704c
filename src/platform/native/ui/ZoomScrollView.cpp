/*
 * Turns a ring of entries through fixed slots. The axis position is the one measure of how far it
 * has turned: divided by `pitch_` it gives the row in the selection slot, and `arrange` removes,
 * places and makes items to match. Drags and `moveToRow` move the axis, `update` steps it, and
 * once it rests `settle` raises "select". A handler may rebuild or remove the list during an
 * event, which is why handles and `generation_` are checked after such calls.
 */
#include "platform/native/ui/ZoomScrollView.h"

#include "platform/core/Diagnostics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/nodes/Sprite.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace qm::ui {
namespace {

constexpr double kEndless = 1e9;
/// A drag of this length turns even the highest rows by one.
constexpr double kSureTurn = 80;

int nearest(double rows) {
    return static_cast<int>(std::lround(rows));
}

/// Reads between the values of a table, and on along its first and last step beyond its ends.
double interpolate(const std::vector<double>& table, double index) {
    // The last pair of values also serves beyond the end: in a table of 5, index 4.5 starts from
    // value 3 and goes 1.5 steps on. At -0.5 it goes half a step back from value 0.
    const auto first = static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(table.size() - 2)));
    return std::lerp(table[first], table[first + 1], index - static_cast<double>(first));
}

// A selection slot in view implies at least one visible slot, so the tables have three values or
// more, which `interpolate` relies on.
ZoomLayout checked(ZoomLayout layout) {
    if (layout.selectionSlot < 1 || layout.selectionSlot > layout.visibleCount || layout.itemSize.height <= 0)
        throw std::invalid_argument("a zoom list needs items of some height and a selection slot in view");
    layout.scales.resize(layout.visibleCount + 2, 1);
    return layout;
}

// Stacks the slots upwards, with the last one just below the lower edge. Three visible slots of
// height 100 and scale 1 put the middles of slots 4 to 0 at -50, 50, 150, 250 and 350. If slot 1
// is the selection slot and the view is 280 high, its top at 300 is 20 too high, and all are
// lowered by 20.
std::vector<double> slotMiddles(const ZoomLayout& layout) {
    const auto heightOf = [&](int slot) { return layout.itemSize.height * layout.scales[slot]; };
    std::vector<double> middles(layout.scales.size());
    double bottom = -heightOf(layout.visibleCount + 1);
    for (int slot = layout.visibleCount + 1; slot >= 0; --slot) {
        middles[slot] = bottom + heightOf(slot) / 2;
        bottom += heightOf(slot);
    }
    const double excess = middles[layout.selectionSlot] + heightOf(layout.selectionSlot) / 2 - layout.viewSize.height;
    for (double& middle : middles)
        middle -= std::max(excess, 0.0);
    return middles;
}

} // namespace

// The members' order in the class matters: `middles_` needs the checked `layout_`, and `pitch_`
// needs `middles_`.
ZoomScrollView::ZoomScrollView(ZoomLayout layout, Delegate delegate)
    : Node(layout.viewSize),
      layout_(checked(std::move(layout))),
      delegate_(std::move(delegate)),
      touches_(listenTouches({.began = [this](const Touch& touch) { return grab(touch); },
                              .moved = [this](const Touch& touch) { drag(touch); },
                              .ended =
                                  [this](const Touch& touch) {
                                      // `release` leaves `dragging_` as it was, so it can still
                                      // tell a tap from a drag here.
                                      release();
                                      if (!dragging_)
                                          click(touch.location);
                                  },
                              .cancelled = [this](const Touch&) { release(); },
                              .swallow = true,
                              .seesThroughChildren = true})),
      middles_(slotMiddles(layout_)),
      pitch_(middles_[layout_.selectionSlot] - middles_[layout_.selectionSlot + 1]) {
    axis_.setRange(-kEndless, kEndless);
    setClipping(true);
    setUpdating(true);
}

void ZoomScrollView::initialize(int count) {
    // Tells a `createItem` that is waiting for its handler that its list is out of date.
    ++generation_;
    layout_.totalCount = std::max(count, 0);
    for (const auto& [row, item] : std::exchange(items_, {}))
        removeNode(item);
    filledIds_.clear();
    axis_.jumpTo(0);
    grabbedAt_ = 0;
    selectDue_ = false;
    // Row 0 is made on its own because `arrange` starts with the topmost row. After a false, a
    // rebuild from within the handler has already done the rest.
    if (layout_.totalCount > 0 && createItem(0))
        arrange();
}

void ZoomScrollView::itemChange() {
    // Runs over a copy, since a handler may change `items_`; the handle test skips items that are
    // gone by then.
    for (const auto& [row, item] : std::map(items_)) {
        if (item)
            delegate_("change", *item);
    }
}

void ZoomScrollView::movetoIndex(int slot) {
    // With selection slot 2, slot 4 turns the ring on by two rows.
    if (slot != layout_.selectionSlot && !filledIds_.empty())
        moveToRow(selectedRow() + slot - layout_.selectionSlot);
}

ZoomItem* ZoomScrollView::selectedItem() const {
    const auto found = items_.find(selectedRow());
    return found == items_.end() ? nullptr : found->second.get();
}

void ZoomScrollView::setSelectItemLayer(std::string_view picture) {
    removeNode(highlight_);
    if (!picture.empty()) {
        highlight_ = addAt<Sprite>({size().width / 2, middles_[layout_.selectionSlot]}, picture);
        highlight_->setZOrder(-1);
    }
}

int ZoomScrollView::selectedRow() const {
    return nearest(turned());
}

int ZoomScrollView::idOf(int row) const {
    // The remainder of a negative row is negative or zero, hence the added count: of 5 entries,
    // row -1 shows entry 5, and row 5 entry 1 again.
    return (row % layout_.totalCount + layout_.totalCount) % layout_.totalCount + 1;
}

void ZoomScrollView::arrange() {
    // With fewer entries than slots, those around the selection slot that are in view are used.
    const int slots = std::min(layout_.totalCount, layout_.visibleCount + 2);
    // With 3 entries, 5 visible slots and selection slot 3, slots 2 to 4 are used. With 6 entries
    // it is slots 1 to 6, and slot 0 stays free.
    const int firstSlot = slots > layout_.visibleCount ? layout_.visibleCount + 2 - slots
                                                       : std::clamp(layout_.selectionSlot - (slots - 1) / 2, 1,
                                                                    layout_.visibleCount + 1 - slots);
    const int firstRow = selectedRow() + firstSlot - layout_.selectionSlot;

    std::erase_if(items_, [&](const auto& entry) {
        const bool leaves = entry.first < firstRow || entry.first >= firstRow + slots;
        if (leaves)
            removeNode(entry.second);
        return !entry.second;
    });
    // Done before any item is made, so that a "create" handler finds the remaining items in their
    // new slots.
    for (const auto& [row, item] : items_)
        place(*item, row);
    for (int row = firstRow; row < firstRow + slots; ++row) {
        // After a false the row range worked out above no longer holds.
        if (!items_.contains(row) && !createItem(row))
            return;
    }
}

/// Gives false when the handler has rebuilt or removed the list.
bool ZoomScrollView::createItem(int row) {
    const int generation = generation_;
    auto& item = add<ZoomItem>(layout_.itemSize, idOf(row));
    item.setAnchor(Anchor::center);
    // Entered and placed before the event, so the handler can already read the item's slot.
    items_[row] = item;
    place(item, row);
    std::ignore = guarded([&] { delegate_("create", item); });
    // Checked before `item` is touched again, because a rebuild or removal takes the item with it.
    if (generation != generation_ || !alive())
        return false;
    // Read after the event, in which the handler may mark the item empty. The id stays known when
    // the item leaves the display, so `settle` can also find entries out of view.
    if (!item.isEmpty())
        filledIds_.insert(item.id());
    return true;
}

void ZoomScrollView::place(ZoomItem& item, int row) const {
    // With selection slot 2 and the ring turned by 0.25, row 0 stands at slot 1.75, between the
    // places and scales of slots 1 and 2. Its index is still 2, as that goes by the nearest row.
    const double slot = row - turned() + layout_.selectionSlot;
    item.index_ = row - selectedRow() + layout_.selectionSlot;
    item.setPosition(size().width / 2, interpolate(middles_, slot));
    item.setScale(interpolate(layout_.scales, slot));
}

void ZoomScrollView::moveToRow(int row) {
    axis_.glideTo(row * pitch_);
    selectDue_ = true;
}

void ZoomScrollView::update(double seconds) {
    if (axis_.step(seconds) != ScrollAxis::Motion::None)
        arrange();
    // A finger on the list puts "select" off, even when the axis is at rest.
    if (selectDue_ && !held_ && !axis_.isMoving())
        settle();
}

void ZoomScrollView::settle() {
    // Cleared before the event: if the handler starts a move of its own, the flag is set again,
    // and the search below leaves that move alone.
    selectDue_ = false;
    const Handle<ZoomItem> item = selectedItem();
    if (item)
        delegate_("select", *item);
    if (!item || !item->isEmpty() || selectDue_)
        return;
    // Looks outwards from the resting row; at equal distance the lower row number wins.
    for (int distance = 1; distance <= layout_.totalCount; ++distance) {
        for (const int row : {selectedRow() - distance, selectedRow() + distance}) {
            if (filledIds_.contains(idOf(row)))
                return moveToRow(row);
        }
    }
}

bool ZoomScrollView::grab(const Touch& touch) {
    if (held_ || !containsWorldPoint(touch.location))
        return false;
    held_ = true;
    dragging_ = false;
    return true;
}

void ZoomScrollView::drag(const Touch& touch) {
    // Until the drag begins, the way counts from the start of the press, so small moves add up.
    // The first step then covers that whole way, and later ones only what is new.
    const Vec2 way = toLocal(touch.location) - toLocal(dragging_ ? touch.previous : touch.start);
    if (!dragging_ && way.length() <= clickDistance_)
        return;
    if (!std::exchange(dragging_, true)) {
        Engine::fun_Instance().touches().cancelInside(*this, touch);
        axis_.grab();
        grabbedAt_ = axis_.position();
    }
    if (touches_.enabled && !filledIds_.empty()) {
        axis_.drag(way.y);
        arrange();
    }
}

void ZoomScrollView::release() {
    held_ = false;
    if (!dragging_)
        return;
    axis_.release();
    if (filledIds_.empty())
        return;
    const double way = axis_.position() - grabbedAt_;
    // At a pitch of 100, a speed of 500 carries the list 500 * 0.12 = 60 further, or 0.6 rows,
    // which rounds to the next row.
    int row = nearest(turned() + axis_.velocity() * carrySeconds_ / pitch_);
    // At a pitch of 200, a slow drag of 90 is only 0.45 rows and would fall back, but still turns
    // the ring by one.
    if (row == nearest(grabbedAt_ / pitch_) && std::abs(way) >= kSureTurn)
        row += way > 0 ? 1 : -1;
    moveToRow(row);
}

void ZoomScrollView::click(Vec2 worldPoint) {
    const auto holdsPoint = [point = toLocal(worldPoint)](const Rect& rect) { return rect.contains(point); };
    const auto found = std::ranges::find_if(
        items_, [&](const auto& entry) { return entry.second && entry.second->containsWorldPoint(worldPoint); });
    // Touch may have been switched off since the press began, so it is tested again here.
    if (!touches_.enabled || found == items_.end() || std::ranges::any_of(exceptRects_, holdsPoint))
        return;
    const Handle<ZoomItem> item = found->second;
    delegate_("click", *item);
    // If a move is under way, or the "click" handler has just begun one, `settle` raises "select"
    // later instead. A tap on another item raises only "click", and whether that item moves is up
    // to the handler.
    if (item && item == selectedItem() && !item->isEmpty() && !selectDue_)
        delegate_("select", *item);
}

} // namespace qm::ui
