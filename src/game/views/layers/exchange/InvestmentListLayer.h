#pragma once

#include "platform/core/Timers.h"
#include "platform/engine/Node.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qm {

class Label;
class ScrollView;

/// The running investments of one good, with their countdowns, in the order of the good's list. It turns an
/// investment into goods once its time is up, one at a time, and runs one timer however often it is refilled.
class InvestmentListLayer : public Node {
public:
    static constexpr Size kSize{400, 176};

    explicit InvestmentListLayer(int tag = 1);

    /// Shows another good when one is given, rebuilds the rows and starts the countdown if it does not run.
    void update_Layer(int tag = 0);
    void close_Layer();

    /// Runs after an investment has turned into goods on the device.
    std::function<void()> onMatured;

private:
    struct Row {
        std::int64_t investmentId = 0;
        Handle<Label> lbl_Time;
    };

    void tick();
    void addRow(std::int64_t investmentId, std::int64_t num, std::int64_t remaining, int place);

    int tag_;
    Handle<ScrollView> scroll;
    std::vector<Row> mInvestmentItems;
    TimerId schedulerTime = TimerId::None;
};

} // namespace qm
