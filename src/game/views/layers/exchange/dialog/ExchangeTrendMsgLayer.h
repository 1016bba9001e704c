#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <string_view>

namespace qm {

class Button;
class ImageView;
class RichLabel;

/// The guide's offer of a piece of market intelligence for coins. Its price is read once, when it is made.
class ExchangeTrendMsgLayer : public Layer {
public:
    ExchangeTrendMsgLayer();

    /// The price of the next piece: the entry of the price list at the number bought, the last one past its end.
    static Amount price();

    /// Shows a result in place of the offer.
    void show_TrendMsgResult(std::string_view text);

private:
    void buy();

    Amount price_;
    Handle<ImageView> img_chat;
    Handle<ImageView> img_Bg;
    Handle<RichLabel> lbl_price;
    Handle<Button> btn;
};

} // namespace qm
