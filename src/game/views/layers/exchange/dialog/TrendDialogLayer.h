#pragma once

#include "game/views/layers/exchange/dialog/ExchangePopup.h"

namespace qm {

struct TrendInfo;

/// The trend chart of one good: its figures and its recent prices as a line.
class TrendDialogLayer : public ExchangePopup {
public:
    explicit TrendDialogLayer(const TrendInfo& trend);

private:
    void closedByMask() override;
    void addFigure(std::string_view key, const std::string& value, Vec2 pos);
};

} // namespace qm
