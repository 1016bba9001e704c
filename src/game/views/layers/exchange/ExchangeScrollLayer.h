#pragma once

#include "game/views/public/layer/ZoomListLayer.h"

#include <optional>

namespace qm {

/// The older market screens' zoom lists, of rows that do not zoom: the market's goods, open buy orders, and open sale
/// orders that may be cancelled. The kind is also the name under which the list's events are heard.
class ExchangeScrollLayer : public ZoomListLayer {
public:
    enum class Kind { Futures, Buy, Cancellation };

    ExchangeScrollLayer(Kind kind, std::string_view selectPicture = {});

    static std::string_view nameOf(Kind kind);

    /// With no count, the list is made again with the count that it has.
    void fun_initialize_MainList(std::optional<int> count = {}) { fun_initialize(count); }
    void fun_initialize_BuyList(std::optional<int> count = {}) { fun_initialize(count); }
    void fun_initialize_CancellationList(std::optional<int> count = {}) { fun_initialize(count); }
};

} // namespace qm
