#pragma once

#include "frame/base/BaseNetHandle.h"
#include "game/data/teamfb/TeamFbInfo.h"

namespace qm {

namespace NetModule::teamfb {

struct MainReply : ReadAs<MainReply, TeamFbMainInfo> {};

} // namespace NetModule::teamfb

/// Stores the team dungeons' replies in `TeamFbInfo`. Every request goes to the server. A reply about one dungeon goes
/// to the row of the team id that its request named.
class TeamFbNetHandle : public BaseNetHandle {
public:
    TeamFbNetHandle() : BaseNetHandle(NetModule::teamfb::name) {}

protected:
    void fun_ResponseHandle(NetReply action, Reply& reply) override;
};

} // namespace qm
