/*
 * Lays out star sprites as children of a node, from the left end or around a middle; a count of 0
 * or less adds nothing.
 */
#include "game/views/public/node/StarRow.h"

#include "frame/ui/Factories.h"

namespace qm {

void addStars(Node& parent, int count, Vec2 first, double step, double scale, int z) {
    for (int star = 0; star < count; ++star) {
        ui::createSprite({.pic = "common/card_star.png",
                          .pos = first + Vec2(star * step, 0),
                          .scale = scale,
                          .parent = &parent,
                          .z = z});
    }
}

void addStarsAround(Node& parent, int count, Vec2 middle, double step, double scale) {
    // Five stars at a step of 20 span 80 between the outer centres, so the first stands 40 before
    // `middle`.
    addStars(parent, count, middle - Vec2((count - 1) * step / 2, 0), step, scale);
}

} // namespace qm
