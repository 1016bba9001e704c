#pragma once

#include "game/views/public/layer/WindowDialog.h"

#include <functional>

namespace qm {

/// Asks whether to make all the uses of the gold hand that are left at the present price.
class ContinuousDialogLayer : public WindowDialog {
public:
    /// Its panel lies around `middle`. It stays open until `onConfirm` closes it.
    ContinuousDialogLayer(Vec2 middle, std::function<void(ContinuousDialogLayer&)> onConfirm);

    void close_Layer() { removeFromParent(); }

private:
    void addFigures(Node& panel);
    void cancel();
};

} // namespace qm
