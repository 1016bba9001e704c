#pragma once

#include "game/views/layers/rank/RankScrollList.h"

namespace qm {

/// The zoom list of the team dungeons: a board's list, taller, with nine rows in view and at the least.
class TeamFbScrollList : public RankScrollList {
public:
    TeamFbScrollList(std::string delegateName, std::string_view bgPicture, std::string_view selectPicture);
};

} // namespace qm
