/*
 * Looks up the static row for some goods by kind and copies what a cell shows of them.
 */
#include "game/data/store/GoodsLook.h"

#include "frame/managers/NativeDbManager.h"

namespace qm {

GoodsLook GoodsLook::of(NodeType kind, int goodsId) {
    switch (kind) {
    case NodeType::Card:
    case NodeType::CardFragment:
        // A fragment uses the same table and id as its whole card; only `kind` keeps them apart.
        if (const CardRow* row = staticData().CardData.find(goodsId))
            return {kind, goodsId, row->image, row->type, row->name, row->background};
        break;
    case NodeType::Equipment:
    case NodeType::EquipFragment:
        if (const EquipmentRow* row = staticData().EquipmentData.find(goodsId))
            return {kind, goodsId, row->pic, row->rank, row->name, row->remark};
        break;
    case NodeType::Prop:
        if (const PropsRow* row = staticData().PropsData.find(goodsId))
            return {kind, goodsId, row->pic, row->quality, row->name, row->remark};
        break;
    case NodeType::Empty:
        break;
    }
    // Also reached when the row is missing: the `Empty` kind tells the caller so.
    return {};
}

} // namespace qm
