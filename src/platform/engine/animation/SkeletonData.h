#pragma once

#include "platform/engine/draw/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// What a skeleton's file holds, in either of its forms (see docs/formats.md). All skeletons of a name share it.
struct SkeletonData {
    enum class Form { Xml, Json };
    enum class Ease { Linear, In, Out, Smooth, Hold };

    /// A bone's place in its parent's space.
    struct Pose {
        Vec2 position;
        Vec2 scale{1, 1};
        double rotation = 0;
        double opacity = 1;
    };
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Pose rest;
        std::string picture;
        Vec2 anchor;
        double z = 0;
        /// The picture, once the cache has loaded it.
        SpriteFrame frame;
    };
    struct Key {
        double time = 0;
        Pose pose; ///< with the rest pose worked in
        Ease ease = Ease::Linear;
    };
    struct Marker {
        double time = 0;
        std::string name;
    };
    struct Movement {
        std::string name;
        double duration = 0;
        bool loop = false;
        std::vector<std::vector<Key>> tracks; ///< one for each bone; empty where it stays at rest
        std::vector<Marker> markers;          ///< by time
    };

    std::string name;
    std::vector<std::string> sheets;
    std::vector<Bone> bones; ///< parents first
    std::vector<std::size_t> drawingOrder;
    std::vector<Movement> movements;

    /// Any thread may call it. Throws a `std::runtime_error` for a damaged file.
    static SkeletonData parse(std::string_view text, Form form);

    /// The pose of a bone at a time of a movement.
    Pose poseAt(const Movement& movement, std::size_t bone, double time) const;
};

} // namespace qm
