#pragma once

#include "game/views/public/node/LoadingProgress.h"

namespace qm {

/// Covers the window while a battle loads, and takes every touch. The dialog container makes and removes it.
class GameLoadingLayer : public LoadingProgress {
public:
    GameLoadingLayer();
};

} // namespace qm
