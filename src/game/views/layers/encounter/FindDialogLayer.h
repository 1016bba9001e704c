#pragma once

#include "platform/core/Timers.h"
#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class Label;

/// Stands over the encounter while the server looks for a rival: it counts ten seconds down, and two more, and then
/// says that nobody was found, as the server would. Its OK button, usable only after a result, calls `close`; a result
/// with a fight calls it at once.
class FindDialogLayer : public Layer {
public:
    explicit FindDialogLayer(std::function<void()> close);

    /// The result step, for the server's result or the countdown's end.
    void update_ShakeFindResultBack(int fightResult);

private:
    void tick();
    void showCount();

    std::function<void()> close_;
    int passTime_ = 10;
    TimerId scheduler_Finding_ = TimerId::None;
    Handle<Label> status_;
    Handle<Button> btn_commit_;
};

} // namespace qm
