#pragma once

#include "game/nethandle/ExchangeNetHandle.h"
#include "game/views/layers/exchange/dialog/ExchangePopup.h"
#include "util/Numbers.h"

#include <vector>

namespace qm {

/// Tells what matured investments brought in: for each good, the units gained and its deal price now.
class InvestFinishLayer : public ExchangePopup {
public:
    InvestFinishLayer(const NetModule::tran::InvestmentsReply& matured, std::vector<int> goods);

private:
    void update_Layer();
    void create_InvestmentItem(int futureId, Amount finished, int place);

    NetModule::tran::InvestmentsReply matured_;
    std::vector<int> mCount;
};

} // namespace qm
