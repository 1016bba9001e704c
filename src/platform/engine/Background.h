#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <functional>
#include <memory>

namespace qm {

/// Does slow work, such as decoding a picture, away from the game thread, one job after another.
class Background : public Singleton<Background> {
public:
    /// `Inline` works at once on the calling thread, so that a simulated run does not depend on a thread's speed.
    enum class Mode { Inline, Thread };

    explicit Background(Mode mode = Mode::Inline);
    /// Waits for the job in progress and drops the others.
    ~Background();

    /// `work` must touch nothing of the run. `finish` runs in a later frame on the game thread, also when `work` threw,
    /// unless its owner is gone.
    void start(const Owner& owner, std::function<void()> work, std::function<void()> finish);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace qm
