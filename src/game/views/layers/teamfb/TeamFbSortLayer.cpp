/*
 * Draws a strip with a counter and a filter button, and rewrites the counter when told a position
 * and a total. It keeps neither number, so the caller gives both each time.
 */
#include "game/views/layers/teamfb/TeamFbSortLayer.h"

#include "frame/ui/Factories.h"
#include "util/Log.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr Size kBar{406, 56};
constexpr double kBarY = 28;
constexpr Vec2 kFilter{44, kBarY};
constexpr Vec2 kCounterRight{390, kBarY};

} // namespace

TeamFbSortLayer::TeamFbSortLayer() {
    ui::createNineSlice(
        {.pic = "common/scroll/herolist_option.png", .size = kBar, .anchor = Anchor::bottomLeft, .parent = this});
    ui::createSprite(
        {.pic = "common/scroll/count_bg.png", .anchor = Anchor::right, .pos = kCounterRight, .parent = this});
    // Anchored at its right end, 16 inside the counter's edge at x = 374, so that longer numbers
    // grow to the left. The first text stands until fun_indexChange is called.
    lblNumIndex_ = ui::createLabel(
        {.txt = "120/120", .size = 22, .anchor = Anchor::right, .pos = kCounterRight - Vec2{16, 0}, .parent = this});
    ui::createButton({.norPic = "common/scroll/filter_n.png", .pressZoom = true, .pos = kFilter, .parent = this},
                     onRelease([this] { cclog(this, "the dungeons have no filter"); }));
}

void TeamFbSortLayer::fun_indexChange(int position, int total) {
    lblNumIndex_->setText(fmt::format("{}/{}", position, total));
}

} // namespace qm
