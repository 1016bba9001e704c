#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/animation/SkeletonData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// A cut-out figure that plays named movements. Its origin is its position; `boundingBox` encloses its current pose.
/// Tint, fade and mirror it like any node.
class Skeleton : public Node {
public:
    enum class Play { AsInFile, Once, Loop };

    /// The data of that name must be in the `SkeletonCache`; otherwise that is reported and a marker is drawn.
    explicit Skeleton(std::string_view name);

    /// Starts a movement from its beginning, also while paused. An unknown one is reported and changes nothing.
    void play(std::string_view movement, Play how = Play::AsInFile);
    /// By its place in the file, from 0.
    void playByIndex(std::size_t index, Play how = Play::AsInFile);
    /// The movement last started; empty before the first.
    std::string_view movement() const;

    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }
    /// Holds the pose until `resume` or the next `play`.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Gets the name of a movement that was played once, at its end. It may start another, or remove the node.
    std::function<void(const std::string&)> onComplete;
    /// Gets the name of each marker that play passes. It may do the same; the rest of the old movement is then dropped.
    std::function<void(const std::string&)> onMarker;

    Rect localBounds() const override;
    std::string_view shownPicture() const override;

protected:
    void update(double seconds) override;
    void draw(Canvas& canvas) override;

private:
    struct PlacedBone {
        Transform transform;
        double opacity = 1;
    };

    /// Returns whether the same playing goes on.
    bool fireMarkers();
    void placeBones() const;

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Movement* movement_ = nullptr;
    mutable std::vector<PlacedBone> placed_;
    double time_ = 0;
    double speed_ = 1;
    std::size_t nextMarker_ = 0;
    unsigned playings_ = 0;
    bool playing_ = false;
    bool looping_ = false;
    bool paused_ = false;
};

} // namespace qm
