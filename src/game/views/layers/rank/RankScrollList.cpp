#include "game/views/layers/rank/RankScrollList.h"

#include "frame/ui/Factories.h"

namespace qm {
namespace {

constexpr int kRows = 10;
constexpr Vec2 kListPos{3, 64};

ui::ZoomLayout rankRows() {
    return {{400, 475}, {394, 74}, kRows, 8, 1, {0.8, 1.0, 0.89, 0.76, 0.76, 0.76, 0.76, 0.76, 0.76, 0.76}};
}

} // namespace

RankScrollList::RankScrollList(std::string delegateName, std::string_view bgPicture, std::string_view selectPicture)
    : SortBarListLayer(std::move(delegateName), rankRows(), kListPos, bgPicture, selectPicture) {
    ui::createSprite(
        {.pic = "common/scroll/ranklist_mask.png", .anchor = Anchor::bottomLeft, .pos = kListPos, .parent = this});
}

} // namespace qm
