/*
 * Sets up a SortBarListLayer with the rows' layout for a ranking board and adds a mask picture
 * over the list's area.
 */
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

// Passes the standard layout, count and place to the protected constructor, so both ways of
// building end in the same code.
RankScrollList::RankScrollList(std::string delegateName, std::string_view bgPicture, std::string_view selectPicture)
    : RankScrollList(std::move(delegateName), rankRows(), kRows, kListPos, bgPicture, selectPicture) {}

RankScrollList::RankScrollList(std::string delegateName, const ui::ZoomLayout& layout, int minimumCount, Vec2 listPos,
                               std::string_view bgPicture, std::string_view selectPicture)
    : SortBarListLayer(std::move(delegateName), layout, listPos, bgPicture, selectPicture, minimumCount) {
    // Uses the same listPos as the list, so the mask moves along when a derived list is placed
    // elsewhere.
    ui::createSprite(
        {.pic = "common/scroll/ranklist_mask.png", .anchor = Anchor::bottomLeft, .pos = listPos, .parent = this});
}

} // namespace qm
