/*
 * Plays the movements of one shared, read-only set of skeleton data and draws its bones. `update`
 * moves `time_` on and calls `onMarker` and `onComplete`; `draw` and `localBounds` both have
 * `placeBones` work out the pose anew from `movement_` and `time_`. Without data the figure plays
 * nothing and shows a marker. A callback may start another movement in the middle of an update,
 * which the count in `playings_` reveals.
 */
#include "platform/engine/animation/Skeleton.h"

#include "platform/core/Diagnostics.h"
#include "platform/engine/animation/SkeletonCache.h"
#include "platform/engine/draw/Canvas.h"

#include <fmt/format.h>

#include <algorithm>

namespace qm {
namespace {

// Steps of time add up with rounding: ten of 0.1 give 0.9999999999999999, which must still end a
// movement of 1.
constexpr double kTolerance = 1e-9;
constexpr Rect kMarkerArea{-24, 0, 48, 96};

Rect areaOf(const SkeletonData::Bone& bone) {
    const Size size = bone.frame.rect.size();
    return {-size.at(bone.anchor), size};
}

} // namespace

Skeleton::Skeleton(std::string_view name) : data_(SkeletonCache::fun_Instance().find(name)) {
    if (!data_)
        reportMissing("skeleton", name);
    setUpdating(true);
}

void Skeleton::play(std::string_view movement, Play how) {
    if (!data_)
        return;
    const auto found = std::ranges::find(data_->movements, movement, &SkeletonData::Movement::name);
    if (found == data_->movements.end())
        return reportMissing("movement", fmt::format("{} of {}", movement, data_->name));
    playByIndex(found - data_->movements.begin(), how);
}

void Skeleton::playByIndex(std::size_t index, Play how) {
    if (!data_)
        return;
    if (index >= data_->movements.size())
        return reportMissing("movement", fmt::format("{} of {}", index, data_->name));
    // Points into `data_`, which this figure holds for life, so it outlasts a release from the
    // cache.
    movement_ = &data_->movements[index];
    looping_ = how == Play::AsInFile ? movement_->loop : how == Play::Loop;
    time_ = 0;
    nextMarker_ = 0;
    playing_ = true;
    paused_ = false;
    ++playings_;
}

std::string_view Skeleton::movement() const {
    return movement_ ? movement_->name : std::string_view();
}

std::string_view Skeleton::shownPicture() const {
    return data_ ? data_->name : std::string_view();
}

void Skeleton::update(double seconds) {
    if (!playing_ || paused_ || !(speed_ > 0))
        return;
    time_ += seconds * speed_;
    // One step may span several rounds: at 2.5 in a loop of 1, the markers of two whole rounds
    // fire, then those up to 0.5.
    while (fireMarkers() && time_ + kTolerance >= movement_->duration) {
        if (!looping_) {
            // Cleared before the callback, so that a `play` made there isn't undone.
            playing_ = false;
            if (onComplete)
                onComplete(movement_->name);
            return;
        }
        time_ -= movement_->duration;
        nextMarker_ = 0;
    }
}

bool Skeleton::fireMarkers() {
    const unsigned playing = playings_;
    while (nextMarker_ < movement_->markers.size() && movement_->markers[nextMarker_].time <= time_ + kTolerance) {
        // Moved on before the call: a `play` made there resets `nextMarker_`, and after a pause
        // the following marker is due, not this one again.
        const std::string& name = movement_->markers[nextMarker_++].name;
        if (onMarker)
            onMarker(name);
        if (playings_ != playing || paused_ || !alive())
            return false;
    }
    return true;
}

void Skeleton::placeBones() const {
    placed_.resize(data_->bones.size());
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const SkeletonData::Bone& bone = data_->bones[i];
        const SkeletonData::Pose pose = movement_ ? data_->poseAt(*movement_, i, time_) : bone.rest;
        // Parents come first in `bones`, so this one is already placed. Opacities multiply: 0.5
        // under 0.5 shows as 0.25.
        const PlacedBone parent = bone.parent ? placed_[*bone.parent] : PlacedBone();
        placed_[i] = {parent.transform * Transform::of(pose.position, pose.rotation, pose.scale),
                      parent.opacity * pose.opacity};
    }
}

Rect Skeleton::localBounds() const {
    if (!data_)
        return kMarkerArea;
    placeBones();
    // Starting from an empty Rect instead would pull the origin into the union.
    std::optional<Rect> bounds;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        if (data_->bones[i].frame.texture && placed_[i].opacity > 0) {
            const Rect area = placed_[i].transform.apply(areaOf(data_->bones[i]));
            bounds = bounds ? bounds->united(area) : area;
        }
    }
    return bounds.value_or(Rect());
}

void Skeleton::draw(Canvas& canvas) {
    if (!data_)
        return canvas.fill(kMarkerArea, {255, 0, 255});
    placeBones();
    // Taken before the loop, since `setPen` replaces it and each bone would otherwise build on the
    // one before.
    const Transform world = canvas.transform();
    for (const std::size_t i : data_->drawingOrder) {
        const SkeletonData::Bone& bone = data_->bones[i];
        if (!bone.frame.texture)
            continue;
        canvas.setPen(world * placed_[i].transform, canvas.tint());
        canvas.quad(*bone.frame.texture, areaOf(bone), bone.frame.rect,
                    Color::white().withAlpha(static_cast<int>(std::lround(255 * placed_[i].opacity))));
    }
}

} // namespace qm
