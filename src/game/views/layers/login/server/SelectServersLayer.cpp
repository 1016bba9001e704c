/*
 * Builds a list with one ServerNode for each server in the settings, in their order. The rows
 * handle their taps themselves, and `close` goes straight on to the board.
 */
#include "game/views/layers/login/server/SelectServersLayer.h"

#include "frame/managers/GameManager.h"
#include "game/views/layers/login/LoginBoard.h"
#include "game/views/layers/login/server/ServerNode.h"
#include "platform/engine/widgets/ListView.h"

#include <utility>

namespace qm {
namespace {

// From -245 to 245 across, as wide as a row.
constexpr Rect kListArea{-ServerNode::kSize.width / 2, -240, ServerNode::kSize.width, 430};

} // namespace

SelectServersLayer::SelectServersLayer(std::function<void()> close) {
    addLoginBoard(*this, "login/serverlist_bg.png", "char_xuan_ze_fu_wu_qi", std::move(close));
    auto& list = addAt<ListView>(kListArea.origin(), kListArea.size());
    list.setItemMargin(8);
    for (const ServerEntry& server : settings().Servers.value())
        list.pushItem<ServerNode>(server);
}

} // namespace qm
