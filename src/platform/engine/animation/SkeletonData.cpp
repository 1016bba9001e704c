/*
 * Turns the text of a skeleton file into checked data, and works out a bone's pose at a time.
 * `parse` reads the bones before the movements, because tracks refer to bones by index and their
 * keys are worked into the rest poses. What it checks here, such as one track for each bone and
 * keys in order of time, is what `poseAt` and the playing code rely on without looking again.
 */
#include "platform/engine/animation/SkeletonData.h"

#include "platform/engine/AssetFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace qm {
namespace {

using Bone = SkeletonData::Bone;
using Ease = SkeletonData::Ease;
using Key = SkeletonData::Key;
using Movement = SkeletonData::Movement;
using Pose = SkeletonData::Pose;

/// A loop of less than this would fire its markers without end.
constexpr double kShortestMovement = 0.001;

// For a parent, `bones` holds just those listed above it. That forces parents to come first and
// rules out a bone that hangs on itself, directly or in a ring.
std::size_t boneIndex(const std::vector<Bone>& bones, const std::string& name) {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    requireThat(found != bones.end(), "a bone is named before it is listed");
    return found - bones.begin();
}

// Position and rotation add to the base, scale multiplies it, and opacity replaces it. On a rest
// pose with x 10 and scaleX 2, a key with x 5 and scaleX 1.5 gives 15 and 3.
Pose readPose(const Value& element, const Pose& base) {
    return {base.position + Vec2(number(element, "x"), number(element, "y")),
            {base.scale.x * number(element, "scaleX", 1), base.scale.y * number(element, "scaleY", 1)},
            base.rotation + number(element, "rotation"),
            std::clamp(number(element, "opacity", base.opacity), 0.0, 1.0)};
}

Bone readBone(const Value& element, const std::vector<Bone>& earlier) {
    Bone bone{.name = element.require<std::string>("name"),
              .rest = readPose(element, {}),
              .picture = element["picture"].toString(),
              .anchor = {number(element, "anchorX", 0.5), number(element, "anchorY", 0.5)},
              .z = number(element, "z")};
    // `boneIndex` stops at the first match, so a second bone of the name could never be reached.
    requireThat(std::ranges::count(earlier, bone.name, &Bone::name) == 0, "two bones have one name");
    if (const std::string parent = element["parent"].toString(); !parent.empty())
        bone.parent = boneIndex(earlier, parent);
    return bone;
}

Ease readEase(const Value& key) {
    // In the order of `Ease`, since the place found here is cast to it: "smooth" is at 3, as
    // `Ease::Smooth` is.
    constexpr std::array<std::string_view, 5> kNames{"linear", "in", "out", "smooth", "hold"};
    const auto found = std::ranges::find(kNames, key["ease"].toString("linear"));
    requireThat(found != kNames.end(), "an easing is unknown");
    return static_cast<Ease>(found - kNames.begin());
}

Movement readMovement(const Value& element, const std::vector<Bone>& bones) {
    Movement movement{element.require<std::string>("name"), number(element, "duration"), element["loop"].toBool()};
    requireThat(movement.duration >= kShortestMovement, "a movement takes no time");
    movement.tracks.resize(bones.size());
    for (const Value& track : element["tracks"].items()) {
        const std::size_t bone = boneIndex(bones, track["bone"].toString());
        // A second track for the same bone adds to the same keys, and the order is then checked
        // over both.
        std::vector<Key>& keys = movement.tracks[bone];
        for (const Value& key : track["keys"].items())
            keys.push_back({number(key, "time"), readPose(key, bones[bone].rest), readEase(key)});
        requireThat(std::ranges::is_sorted(keys, {}, &Key::time), "the keys of a track are out of order");
    }
    for (const Value& marker : element["markers"].items()) {
        const double time = number(marker, "time");
        // A marker right at the end is allowed; it fires before the movement completes or starts
        // over.
        requireThat(time >= 0 && time <= movement.duration, "a marker lies outside its movement");
        movement.markers.push_back({time, marker.require<std::string>("name")});
    }
    // Playing stops at the first marker that is not yet due, so they must be in order. Those of
    // one time keep their order in the file.
    std::ranges::stable_sort(movement.markers, {}, &SkeletonData::Marker::time);
    return movement;
}

// Maps the way from one key to the next, from 0 to 1, to the share of the change that shows.
// Halfway, In gives 0.25, Out 0.75 and Smooth 0.5; Hold stays at 0, so the pose jumps when the
// next key is reached.
double eased(Ease ease, double t) {
    switch (ease) {
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - (1 - t) * (1 - t);
    case Ease::Smooth:
        return t * t * (3 - 2 * t);
    case Ease::Hold:
        return 0;
    case Ease::Linear:
        break;
    }
    return t;
}

} // namespace

SkeletonData SkeletonData::parse(std::string_view text, Form form) {
    const Value root = form == Form::Xml ? parseXml(text, "skeleton") : Value::parse(text);
    SkeletonData data{root.require<std::string>("name")};
    for (const Value& sheet : root["sheets"].items())
        data.sheets.push_back(sheet.toString());
    for (const Value& bone : root["bones"].items())
        data.bones.push_back(readBone(bone, data.bones));
    for (const Value& movement : root["movements"].items())
        data.movements.push_back(readMovement(movement, data.bones));

    data.drawingOrder.resize(data.bones.size());
    std::iota(data.drawingOrder.begin(), data.drawingOrder.end(), 0);
    // Only indices are sorted, as the bones must stay parents first. With z of 2, 0 and 0 the
    // order is 1, 2, 0: the highest is drawn last, on top, and equals keep the file's order.
    std::ranges::stable_sort(data.drawingOrder, {}, [&](std::size_t bone) { return data.bones[bone].z; });
    return data;
}

Pose SkeletonData::poseAt(const Movement& movement, std::size_t bone, double time) const {
    const std::vector<Key>& keys = movement.tracks[bone];
    if (keys.empty())
        return bones[bone].rest;
    // The first key later than `time`. Before the first key and after the last, the nearest one's
    // pose holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().pose;
    if (next == keys.end())
        return keys.back().pose;

    const Key& last = *std::prev(next);
    // Here `last.time <= time < next->time`, so the divisor is above zero even where keys share a
    // time. With keys at 1 and 3, a time of 1.5 gives 0.25.
    const double share = eased(last.ease, (time - last.time) / (next->time - last.time));
    // Rotation is blended as a plain number, not the short way round: halfway from 350 to 10 is
    // 180.
    const auto blend = [&](auto Pose::*member) {
        return last.pose.*member + (next->pose.*member - last.pose.*member) * share;
    };
    return {blend(&Pose::position), blend(&Pose::scale), blend(&Pose::rotation), blend(&Pose::opacity)};
}

} // namespace qm
