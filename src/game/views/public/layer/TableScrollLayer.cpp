/*
 * Lays items out in a grid on an inner layer and scrolls that layer along one axis.
 * `refreshPosition` computes the grid and the range of resting positions; until it has run, drags
 * and glides have no effect. A touch drags the layer and leaves its last step as the speed, which
 * `update` then wears down until the layer rests or is drawn back into range.
 */
#include "game/views/public/layer/TableScrollLayer.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double kTapDistance = 10;
constexpr double kOverscrollShare = 0.2;
constexpr double kStepSeconds = 1.0 / 60;
constexpr double kFriction = 0.95;
constexpr double kRestSpeed = 2;
constexpr double kSettleSeconds = 0.2;

} // namespace

TableScrollLayer::TableScrollLayer(Size viewSize, bool touchEnabled) : ClipNode(viewSize), layer_(add(viewSize)) {
    listenTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .moved = [this](const Touch& touch) { onTouchMove(touch); },
                   .ended = [this](const Touch&) { onTouchEnded(); },
                   .cancelled = [this](const Touch&) { onTouchEnded(); },
                   .swallow = true,
                   .seesThroughChildren = true,
                   .enabled = touchEnabled});
    setUpdating(true);
}

// The remaining items keep their places until `refreshPosition` is called.
void TableScrollLayer::removeItem(Node& item) {
    if (std::erase(items_, Handle(item)) > 0)
        item.removeFromParent();
}

void TableScrollLayer::removeAllItem() {
    items_.clear();
    layer_.removeAllChildren();
}

std::vector<Node*> TableScrollLayer::items() const {
    std::vector<Node*> nodes;
    // A handle goes empty when its node is gone, so such items take no cell in the grid.
    for (const Handle<Node>& item : items_) {
        if (item)
            nodes.push_back(item.get());
    }
    return nodes;
}

void TableScrollLayer::refreshPosition() {
    const std::vector<Node*> nodes = items();
    // A view 300 wide with items 100 wide holds 3 per line, so 7 items need 3 lines. An item
    // larger than the view still counts as one per line, which keeps the divisions below from
    // dividing by zero.
    const int perLine =
        std::max(1, static_cast<int>(horizontal_ ? size().height / itemSize_.height : size().width / itemSize_.width));
    const double lines = std::ceil(static_cast<double>(nodes.size()) / perLine);
    const Size extent = horizontal_ ? Size(lines * itemSize_.width + itemOffset_.x, size().height)
                                    : Size(size().width, lines * itemSize_.height);
    layer_.setSize(extent);

    int index = 0;
    for (Node* item : nodes) {
        const auto [line, place] = std::div(index++, perLine);
        // Cells are counted from the top left, but y grows upwards, hence the flip below. With 3
        // per line, cells of 100 x 80 and 3 lines, the fifth item is centred 150 from the left and
        // 120 from the top, so at y = 240 - 120 = 120.
        const Vec2 fromTopLeft = itemSize_.at((horizontal_ ? Vec2(line, place) : Vec2(place, line)) + Anchor::center);
        item->setPosition(Vec2(fromTopLeft.x, extent.height - fromTopLeft.y) + itemOffset_);
    }

    // Content that is shorter than the view has only its start to rest at.
    if (horizontal_) {
        range_ = {std::min(0.0, size().width - extent.width), 0};
    } else {
        // A view 400 high with 1000 of content rests between -600, its top, and 0. With 240 of
        // content both ends are 160, which keeps it at the top of the view.
        const double start = size().height - extent.height;
        range_ = {start, std::max(0.0, start)};
        gliding_ = false;
        layer_.stopAllActions();
        layer_.setPosition(0, start);
    }
}

// Returns a value just when the overscroll limit cut the move short, namely the nearest resting
// position. With a view of 500 and a range from -600 to 0, a move to 130 stops at 100 and returns
// 0.
std::optional<Vec2> TableScrollLayer::move(Vec2 delta) {
    if (!range_)
        return {};
    const double overscroll = kOverscrollShare * along(size().at(Anchor::topRight));
    const double wanted = along(layer_.position() + delta);
    const double reached = std::clamp(wanted, range_->low - overscroll, range_->high + overscroll);
    layer_.setPosition(pointAt(reached));
    if (reached == wanted)
        return {};
    return pointAt(std::clamp(reached, range_->low, range_->high));
}

bool TableScrollLayer::onTouchBegan(const Touch& touch) {
    // One finger at a time drags the list; a second is refused while `held_` is set.
    if (held_ || !containsWorldPoint(touch.location))
        return false;
    held_ = true;
    gliding_ = false;
    velocity_ = 0;
    touchPoint_ = toLocal(touch.location);
    layer_.stopAllActions();
    return true;
}

void TableScrollLayer::onTouchMove(const Touch& touch) {
    if (!range_ || !containsWorldPoint(touch.location))
        return;
    const Vec2 point = toLocal(touch.location);
    const Vec2 delta = point - std::exchange(touchPoint_, point);
    velocity_ = along(delta);
    move(delta);
    // Measured from where the touch began, so a slow drag of many small steps also passes the tap
    // distance and takes the touch away from what lies inside.
    const Vec2 way = touch.location - touch.start;
    if (std::max(std::abs(way.x), std::abs(way.y)) > kTapDistance)
        Engine::fun_Instance().touches().cancelInside(*this, touch);
}

void TableScrollLayer::onTouchEnded() {
    held_ = false;
    // Gliding starts even at speed 0, because its first step is what sends overscrolled content
    // back.
    gliding_ = range_.has_value();
    unspentSeconds_ = 0;
}

void TableScrollLayer::update(double seconds) {
    // Fixed steps make the friction independent of the frame rate: a frame of 1/30 second runs
    // two. Stopping at half a step rounds to the nearest count, and the remainder, which may be
    // negative, carries over.
    for (unspentSeconds_ += seconds; gliding_ && unspentSeconds_ > kStepSeconds / 2; unspentSeconds_ -= kStepSeconds)
        deaccelerateScrolling();
}

void TableScrollLayer::deaccelerateScrolling() {
    const auto restingPlace = [this] {
        return pointAt(std::clamp(along(layer_.position()), range_->low, range_->high));
    };
    // Out of range the speed drops to 0 at once, which ends the glide and starts the settling
    // below. Within range a speed of 10 falls under 2 after 32 steps, about half a second.
    velocity_ = layer_.position() == restingPlace() ? velocity_ * kFriction : 0;
    const bool atLimit = move(pointAt(velocity_)).has_value();
    gliding_ = !atLimit && std::abs(velocity_) >= kRestSpeed;
    if (!gliding_ && layer_.position() != restingPlace())
        layer_.run(act::moveTo(kSettleSeconds, restingPlace()));
}

} // namespace qm
