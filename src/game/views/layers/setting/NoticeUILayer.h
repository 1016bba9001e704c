#pragma once

#include "game/views/layers/login/notice/NoticeMainLayer.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {

/// The login scene's notice board, over the dimmed game.
class NoticeUILayer : public Layer {
public:
    NoticeUILayer() {
        add<Veil>(200).blockTouches();
        addAt<NoticeMainLayer>(kDesignSize.center(), [this] { initStartServer(); });
    }

    void initStartServer() { removeFromParent(); }
};

} // namespace qm
