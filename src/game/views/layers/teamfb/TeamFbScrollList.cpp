#include "game/views/layers/teamfb/TeamFbScrollList.h"

namespace qm {
namespace {

constexpr int kRowsInView = 9;
/// Above the counter strip's upper edge, so that the top row stays clear of the heads-up bar.
constexpr Vec2 kListPos{3, 46};

ui::ZoomLayout dungeonRows() {
    return {{400, 530},  {394, 74}, 10,
            kRowsInView, 1,         {0.8, 1.0, 0.89, 0.76, 0.76, 0.76, 0.76, 0.76, 0.76, 0.76, 0.76}};
}

} // namespace

TeamFbScrollList::TeamFbScrollList(std::string delegateName, std::string_view bgPicture, std::string_view selectPicture)
    : RankScrollList(std::move(delegateName), dungeonRows(), kRowsInView, kListPos, bgPicture, selectPicture) {}

} // namespace qm
