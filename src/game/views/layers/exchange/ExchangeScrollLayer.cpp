/*
 * Maps each list kind to a name and a fixed layout and hands both to the base zoom list, adding no
 * scrolling or event handling of its own.
 */
#include "game/views/layers/exchange/ExchangeScrollLayer.h"

#include <string>

namespace qm {
namespace {

struct KindLayout {
    ui::ZoomLayout layout;
    int leastRows;
};

KindLayout layoutOf(ExchangeScrollLayer::Kind kind) {
    using Kind = ExchangeScrollLayer::Kind;
    switch (kind) {
    case Kind::Futures:
        return {{.viewSize = {900, 300}, .itemSize = {900, 75}, .totalCount = 6, .visibleCount = 4, .selectionSlot = 1},
                6};
    case Kind::Buy:
        return {{.viewSize = {460, 165}, .itemSize = {460, 40}, .totalCount = 6, .visibleCount = 4, .selectionSlot = 1},
                6};
    case Kind::Cancellation:
        break;
    }
    // Cancellation leaves the switch for this line, so a value outside the enum gets this layout
    // too, and nameOf answers such a value with "Cancellation" in the same way.
    return {{.viewSize = {460, 200}, .itemSize = {460, 40}, .totalCount = 7, .visibleCount = 5, .selectionSlot = 1}, 7};
}

} // namespace

std::string_view ExchangeScrollLayer::nameOf(Kind kind) {
    switch (kind) {
    case Kind::Futures:
        return "Futures";
    case Kind::Buy:
        return "Buy";
    case Kind::Cancellation:
        break;
    }
    return "Cancellation";
}

ExchangeScrollLayer::ExchangeScrollLayer(Kind kind, std::string_view selectPicture)
    : ZoomListLayer(std::string(nameOf(kind)), layoutOf(kind).layout, layoutOf(kind).leastRows, {}, selectPicture) {}

} // namespace qm
