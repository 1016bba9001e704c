/*
 * Shows a portrait over a card frame, making each sprite once and reusing it; the node takes its
 * size from the frame's picture.
 */
#include "game/views/public/node/HeadSprite.h"

#include "game/views/public/node/CardSprite.h"

namespace qm {

void HeadSprite::initHeadWithImage(int image) {
    if (!image_bg) {
        image_bg = add<Sprite>("common/a_cardbg.png");
        setSize(image_bg->size());
    }
    if (image != 0)
        refreshHeadImage(image);
}

void HeadSprite::refreshHeadImage(int image) {
    if (!image_head)
        image_head = add<Sprite>();
    image_head->setPicture(portraitPath(image));
}

} // namespace qm
