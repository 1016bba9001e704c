/*
 * Loads a sheet, shows a still frame of it and loops the frames on request; `init` has to come
 * before `fun_Play`, which uses the sprite it makes.
 */
#include "game/views/public/layer/SpriteFrameAnimateLayer.h"

#include "frame/managers/SpriteFramesManager.h"
#include "platform/engine/animation/SpriteSheets.h"

namespace qm {

Sprite& SpriteFrameAnimateLayer::init(const Sheet& sheet, int first, int count) {
    SpriteSheets::fun_Instance().load(sheet.path + sheet.fileName + ".plist");
    frames_ = display::framesOf({.prefix = sheet.fileName, .count = count});
    sprite = add<Sprite>();
    // With a count of 8, a `first` of 0 shows frame 1 and 12 shows frame 8.
    if (!frames_.empty())
        sprite->setFrame(frames_[std::clamp(first, 1, count) - 1]);
    sprite->setScale(display::kSheetScale);
    setSize(sprite->size());
    return *sprite;
}

void SpriteFrameAnimateLayer::fun_Play(double secondsPerFrame) {
    sprite->stopAllActions();
    if (!frames_.empty())
        sprite->run(act::forever(act::animate(frames_, secondsPerFrame)));
}

} // namespace qm
