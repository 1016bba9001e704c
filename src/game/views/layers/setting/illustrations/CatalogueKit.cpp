/*
 * Supplies a dimming veil that closes a popup on a touch beside it, and a centred row of stars for
 * a card.
 */
#include "game/views/layers/setting/illustrations/CatalogueKit.h"

#include "game/data/tables/CardRows.h"
#include "game/views/public/layer/DialogParts.h"
#include "managers/AudioManager.h"
#include "platform/engine/nodes/Shapes.h"
#include "util/ui/Factories.h"

#include <utility>

namespace qm {
namespace {

constexpr double kCloseDelay = 0.05;

} // namespace

Node& addClosingVeil(Node& parent, Rect inside, std::function<void()> close) {
    Node& veil = parent.add<Veil>(ui::kDimOpacity);
    // `close` comes last because it may remove the veil that runs this sequence.
    const Action closing = act::sequence(
        {act::delay(kCloseDelay), act::call([] { playEffect(Effect::CloseButton); }), act::call(std::move(close))});
    veil.listenTouches({.began =
                            [&veil, inside, closing](const Touch& touch) {
                                // The check for running actions keeps a second touch during the
                                // short delay from starting another close.
                                if (!inside.contains(veil.toLocal(touch.location)) && !veil.hasActions())
                                    veil.run(closing);
                                return true;
                            },
                        .swallow = true});
    return veil;
}

void addCardStars(Node& parent, const CardRow& card, Vec2 middle, double step, double scale) {
    for (int star = 1; star <= card.star; ++star) {
        // Centres the row for odd and even counts alike: with a step of 20, three stars stand at
        // -20, 0 and 20, four at -30, -10, 10 and 30. Dividing by 2.0 keeps the half that four
        // stars need.
        ui::createSprite({.pic = "common/card_star.png",
                          .pos = middle + Vec2((star - (card.star + 1) / 2.0) * step, 0),
                          .scale = scale,
                          .parent = &parent});
    }
}

} // namespace qm
