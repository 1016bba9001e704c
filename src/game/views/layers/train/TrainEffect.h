#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

/// A sheet of the folder "movie/train/".
struct TrainEffect {
    std::string_view sheet;
    int frames = 0;
    /// For how long it stays.
    double seconds = 0;
    double frameTime = 0.03;
    bool loop = false;

    /// Null when the sheet is missing.
    Node* start(Node& host, Vec2 place) const;
    /// Starts it, and lasts as long as it stays. For `host` to run.
    Action on(Node& host, Vec2 place) const;
};

/// The flash with which an advancement and a recruiting end. For `host` to run.
Action cardFlash(Node& host, Vec2 place);

/// Makes a halo turn for as long as it lives.
void action_rotateby(Node& halo);

} // namespace qm
