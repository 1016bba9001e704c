/*
 * Builds the icon of an exchange good from a frame and, over it, a scaled picture, falling back on
 * the static table for the picture's name.
 */
#include "game/views/public/node/FuturesSprite.h"

#include "frame/managers/NativeDbManager.h"
#include "util/Format.h"

namespace qm {

void FuturesSprite::initFutures(int goodsId, std::string_view pic, Callback onClick) {
    mId = goodsId;
    if (pic.empty())
        pic = staticData().FuturesGoodsData.orBlank(goodsId).pic;
    add<Sprite>(itemFramePath(1));
    add<Sprite>(formatText("exchange_ui/%s.png", pic)).setScale(kItemIconScale);
    setListener(std::move(onClick));
}

} // namespace qm
