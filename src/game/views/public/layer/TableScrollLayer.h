#pragma once

#include "platform/engine/widgets/ScrollView.h"
#include "platform/native/ui/ScissorLayer.h"

#include <optional>
#include <vector>

namespace qm {

/// The scroll grid: items at the middles of equal cells, in a view that is anchored at its lower left. It is dragged,
/// glides on and springs back. A drag cancels the taps of everything inside, and what is out of view takes no touches,
/// so the items need do nothing for it.
class TableScrollLayer : public ui::ScissorLayer {
public:
    explicit TableScrollLayer(Size viewSize, bool touchEnabled = true);

    /// Vertical (at first) fills row after row, horizontal column after column.
    void setDirection(Direction direction) { horizontal_ = direction == Direction::Horizontal; }
    void setItemSize(Size size) { itemSize_ = size; }
    void setItemOffset(double dx, double dy) { itemOffset_ = {dx, dy}; }

    /// Makes an item at the end. Items are placed by the next `refreshPosition`.
    template <std::derived_from<Node> T = Node, class... Args>
    T& pushItem(Args&&... args) {
        T& item = layer_.add<T>(std::forward<Args>(args)...);
        items_.emplace_back(item);
        return item;
    }
    /// Does nothing for a node that is no item.
    void removeItem(Node& item);
    void removeAllItem();
    std::vector<Node*> items() const;

    /// Lays the items out. A vertical grid goes back to its first row.
    void refreshPosition();
    /// Moves the content along the grid's direction. When that meets the limit of overscroll, gives the end to settle
    /// at.
    std::optional<Vec2> move(Vec2 delta);
    Vec2 contentPosition() const { return layer_.position(); }

protected:
    void update(double seconds) override;

private:
    /// The positions along the grid's direction between which the content rests.
    struct Range {
        double low;
        double high;
    };

    double along(Vec2 point) const { return horizontal_ ? point.x : point.y; }
    Vec2 pointAt(double position) const { return horizontal_ ? Vec2(position, 0) : Vec2(0, position); }

    bool onTouchBegan(const Touch& touch);
    void onTouchMove(const Touch& touch);
    void onTouchEnded();
    void deaccelerateScrolling();

    Node& layer_;
    std::vector<Handle<Node>> items_;
    Size itemSize_{100, 100};
    Vec2 itemOffset_;
    bool horizontal_ = false;
    /// Absent before the first layout.
    std::optional<Range> range_;

    Vec2 touchPoint_;
    /// In points for each step of the glide.
    double velocity_ = 0;
    double unspentSeconds_ = 0;
    bool held_ = false;
    bool gliding_ = false;
};

} // namespace qm
