#pragma once

#include "game/views/layers/landaward/ActivityLayer.h"

#include <vector>

namespace qm {

class Button;
class TableScrollLayer;
struct PayFeedbackInfo;

/// The recharge feedback: a tier for each recharge total with its rewards, claimed once the total is reached.
class PayFeedbackLayer : public ActivityPanel {
public:
    PayFeedbackLayer();

    void update() override;

private:
    struct Tier {
        int taskId = 0;
        Handle<Button> btn;
        int status = 0;
    };

    void create_Btn(int index);
    void change_GottenStatus(Tier& tier);

    const PayFeedbackInfo& record;
    Handle<TableScrollLayer> grid_;
    std::vector<Tier> items;
};

} // namespace qm
