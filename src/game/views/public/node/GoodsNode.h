#pragma once

#include "frame/managers/constants/GoodsType.h"
#include "platform/engine/widgets/Button.h"
#include "util/Numbers.h"

#include <functional>
#include <string_view>

namespace qm {

/// A reward cell, around its origin: the picture of some goods and, above one, their count.
class GoodsNode : public Node {
public:
    GOODS_TYPE nGoodsType{};
    /// The static id of the goods.
    int goods_info = 0;
    /// Hears a tap on the frame, with that id. `initNode` forgets it.
    std::function<void(int)> clickInvoke;

    /// Only a cell with a `framePic` behind it can be tapped.
    void initNode(GOODS_TYPE kind, int id, Amount count, std::string_view framePic = {}, bool touchEnabled = false);
    /// Does nothing on a cell that shows no count.
    void updateNum(Amount count);

    Rect localBounds() const override { return Rect::around({}, size()); }

private:
    void addContent();
    void addFramedPicture(std::string_view picture);

    Handle<Label> text_num;
};

} // namespace qm
