/*
 * Describes a picker of five sort orders: its texts, pictures, places and row layout. The caller's
 * touch callback is wrapped, so that opening the picker passes false to it and closing passes
 * true.
 */
#include "game/views/layers/team/TeamSortOptions.h"

#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

constexpr Vec2 kButton{88, 32};
constexpr Vec2 kPanel{204, 240};
constexpr Size kView{250, 260};
constexpr Size kRow{250, 52};
constexpr int kOrders = 5;
constexpr int kSelectedSlot = 3;
constexpr int kVeilOpacity = 200;

} // namespace

SortPicker::Options teamSortOptions(std::function<void(bool enabled)> setListTouch) {
    // The list's corner is the panel's place less half the view: {204 - 125, 240 - 130} = {79,
    // 110}, which puts the view's middle on the panel's place.
    return {.list = "teamSort",
            .names = {zq::text("team.sort.grade_up"), zq::text("team.sort.grade_down"),
                      zq::text("team.sort.level_down"), zq::text("team.sort.power_up"),
                      zq::text("team.sort.power_down")},
            .choice = SortPicker::Choice::Tapped,
            .layout = {kView, kRow, 2 * kOrders, kOrders, kSelectedSlot, {}},
            .panel = "common/sort/a_filter_bg.png",
            .panelPlace = kPanel,
            .listCorner = kPanel - kView.center(),
            .frame = "common/sort/a_filter_s.png",
            .veil = kVeilOpacity,
            .opener = kButton,
            .onOpen = [setListTouch = std::move(setListTouch)](bool open) { setListTouch(!open); }};
}

} // namespace qm
