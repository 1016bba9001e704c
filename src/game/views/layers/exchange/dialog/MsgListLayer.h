#pragma once

#include "game/views/layers/exchange/dialog/ExchangePopup.h"

#include <string_view>

namespace qm {

class ScrollView;
struct TranMsgInfo;

/// The market intelligence that the player has bought, by day, the newest first, and the button that buys more.
class MsgListLayer : public ExchangePopup {
public:
    MsgListLayer();

    /// Rebuilds the list from the records.
    void update_Layer();

private:
    void create_DateItem(std::string_view day, double top);
    void create_MsgItem(const TranMsgInfo& message, double top);

    Handle<ScrollView> list_;
};

} // namespace qm
