#pragma once

#include "frame/base/BaseContainer.h"

#include <utility>

namespace qm {

class GameLoadingLayer;

/// Holds dialogs above the screens and the heads-up bar. It remembers the last one that it made itself.
class DialogContainer : public BaseContainer {
public:
    Handle<Node> curLayer;

    DialogContainer() : BaseContainer(Container::DIALOG) {}

    /// Makes a dialog that is laid out around its own origin, in the middle of the screen.
    template <class Dialog, class... Args>
    Dialog& showCentered(Args&&... args) {
        auto& dialog = addAt<Dialog>(kDesignSize.center(), std::forward<Args>(args)...);
        curLayer = dialog;
        return dialog;
    }
    GameLoadingLayer& fun_ShowLoading();
    /// Removes the remembered layer, if it is still there.
    void fun_CloseLayer() { removeNode(curLayer); }
};

/// Null outside the game scene, and during its prelude.
DialogContainer* findDialogContainer();
/// Throws outside the game scene.
DialogContainer& dialogContainer();

} // namespace qm
