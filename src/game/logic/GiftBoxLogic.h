#pragma once

#include "frame/base/BaseLogic.h"

#include <functional>

namespace qm {

class GiftBoxUILayer;
struct Reward;

/// Opens the gift box over the screens and sends its requests. It keeps the popup opened last and the completion of
/// the claim in flight.
class GiftBoxLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::GIFTBOX;

    Handle<GiftBoxUILayer> mLayer;

    GiftBoxLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    SentRequest request_giftboxList();
    /// `opened` runs with what the box brought, once the server has booked it.
    SentRequest request_giftboxused(int playerGiftBoxId, std::function<void(const Reward&)> opened);

private:
    void response_giftboxList();
};

} // namespace qm
