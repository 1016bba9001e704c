/*
 * Draws a prop's icon over its frame and keeps its id; the static row is looked up even when `pic`
 * is given.
 */
#include "game/views/public/node/PropSprite.h"

#include "frame/managers/NativeDbManager.h"
#include "util/Format.h"

namespace qm {

void PropSprite::initProp(int propId, std::optional<int> pic, Callback onClick) {
    mId = propId;
    add<Sprite>(itemFramePath(1));
    add<Sprite>(formatText("props/%s.png", pic.value_or(staticData().PropsData.orBlank(propId).pic)))
        .setScale(kItemIconScale);
    setListener(std::move(onClick));
}

} // namespace qm
