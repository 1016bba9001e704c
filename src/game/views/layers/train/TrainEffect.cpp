/*
 * Plays sheet animations that remove themselves, either at once or as a step in a longer action.
 * The step lasts as long as its sprite stays, so steps in a sequence play one after the other.
 */
#include "game/views/layers/train/TrainEffect.h"

#include "frame/managers/SpriteFramesManager.h"
#include "game/views/layers/train/TrainPanel.h"
#include "platform/engine/nodes/Sprite.h"

#include <string>

namespace qm {
namespace {

// Played in a row by cardFlash, 0.65 + 0.5 = 1.15 seconds in all.
constexpr TrainEffect kGathering{"train_recruit_3", 22, 0.65};
constexpr TrainEffect kBursting{"train_recruit_4", 16, 0.5};

} // namespace

Node* TrainEffect::start(Node& host, Vec2 place) const {
    Sprite* sprite = display::startAnimation(host, {.folder = "movie/train/",
                                                    .prefix = std::string(sheet),
                                                    .count = frames,
                                                    .shown = 1,
                                                    .delay = frameTime,
                                                    .loop = loop,
                                                    .pos = place});
    if (sprite) {
        sprite->setZOrder(TrainPlace::effectZ);
        sprite->run(act::sequence({act::delay(seconds), act::remove()}));
    }
    return sprite;
}

Action TrainEffect::on(Node& host, Vec2 place) const {
    // The effect is copied into the action, but `host` is held by reference and must outlive it.
    return act::sequence({act::call([*this, &host, place] { start(host, place); }), act::delay(seconds)});
}

Action cardFlash(Node& host, Vec2 place) {
    return act::sequence({kGathering.on(host, place), kBursting.on(host, place)});
}

void action_rotateby(Node& halo) {
    // One full turn takes 4 seconds.
    halo.run(act::forever(act::rotateBy(4, 360)));
}

} // namespace qm
