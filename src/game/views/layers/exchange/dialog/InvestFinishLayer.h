#pragma once

#include "game/views/layers/exchange/dialog/ExchangePopup.h"
#include "util/Numbers.h"

#include <vector>

namespace qm {

struct MainReply;

/// Tells what matured investments brought in: for each good, the units gained and its deal price now.
class InvestFinishLayer : public ExchangePopup {
public:
    InvestFinishLayer(const MainReply& main, std::vector<int> goods);

private:
    void update_Layer();
    void create_InvestmentItem(int futureId, Amount finished, int place);

    std::vector<Amount> finishNum_;
    std::vector<int> mCount;
};

} // namespace qm
