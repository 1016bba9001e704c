#pragma once

#include "platform/engine/Node.h"

namespace qm {

class CardSpriteDetial;
class Label;
class Sprite;
struct FriendInfo;

/// The detail of the friend chosen on the friend screen: nickname and VIP level, company, signature, leader card and
/// wished gift, over the player's own count of today's gifts. Each text shows "--" until the first friend.
class PlayerInfoLayer : public Node {
public:
    static constexpr Size kSize{534, 404};

    PlayerInfoLayer();

    /// Shows the friend, if one is given, and in every case today's gifts.
    void update_PlayerInfoLayer(const FriendInfo* friendInfo = nullptr);

private:
    void addIdentity();
    void addWish();

    Handle<Label> name_;
    Handle<Sprite> vip_;
    Handle<Label> company_;
    Handle<Label> signature_;
    Handle<CardSpriteDetial> card_;
    Handle<Sprite> wishIcon_;
    Handle<Label> wishName_;
    Handle<Label> wishRemark_;
    Handle<Label> giftCount_;
};

} // namespace qm
