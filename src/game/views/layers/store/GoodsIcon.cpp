/*
 * Picks the sprite class that fits the kind of goods, fills it and places it. All come back as
 * IconNode, so callers handle them alike.
 */
#include "game/views/layers/store/GoodsIcon.h"

#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/PropSprite.h"

namespace qm {
namespace {

IconNode& addPicture(Node& parent, const GoodsLook& goods) {
    if (goods.nodeType == NodeType::Prop) {
        auto& prop = parent.add<PropSprite>();
        prop.initProp(goods.goodsId, goods.pic);
        return prop;
    }
    if (goods.nodeType == NodeType::Card || goods.nodeType == NodeType::CardFragment) {
        auto& card = parent.add<CardSprite>();
        card.init(goods.goodsId, goods.pic, goods.rank);
        return card;
    }
    // Equipment, its fragments and the empty kind all end up here, so a new kind without a branch
    // above would be drawn as equipment.
    auto& piece = parent.add<EquipSprite>();
    piece.init(goods.goodsId, goods.pic, goods.rank);
    return piece;
}

} // namespace

IconNode& addGoodsIcon(Node& parent, const GoodsLook& goods, Vec2 pos) {
    IconNode& icon = addPicture(parent, goods);
    icon.setPosition(pos);
    // The mark goes on last, when the sprite has already been filled.
    if (goods.isPiece())
        icon.initFragment();
    return icon;
}

} // namespace qm
