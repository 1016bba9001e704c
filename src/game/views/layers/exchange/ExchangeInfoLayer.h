#pragma once

#include "platform/engine/Node.h"

#include <optional>

namespace qm {

struct FuturesInfo;
class GoodSummary;
class InvestmentListLayer;
class Sprite;

/// The main screen's first panel: the figures of the chosen good and its running investments.
class ExchangeInfoLayer : public Node {
public:
    static constexpr Size kSize{640, 520};

    ExchangeInfoLayer();

    /// Shows the good that the logic has chosen. A mode once given (1: the units under investment in place of the
    /// holdings) holds for every later refresh.
    void init(std::optional<int> mode = {});
    /// Shows the figures again, as the records now have them.
    void showFigures();
    void close_Layer();

private:
    const FuturesInfo* shownGood() const;

    std::optional<int> pType;
    Handle<Sprite> img_Icon;
    Handle<GoodSummary> summary_;
    Handle<InvestmentListLayer> listLayer;
};

} // namespace qm
