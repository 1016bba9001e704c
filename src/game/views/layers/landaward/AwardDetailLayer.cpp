/*
 * Plays the reward of a claimed day as one timed chain. The constructor lays the veil and starts
 * the burst and the reward's actions, and the last of those actions calls end. From there a short
 * delay leads to the hero reveal, where there is one, and to the overlay's own removal. The end
 * point of a kind's flight is used twice, for the flight itself and for the flash that follows it.
 */
#include "game/views/layers/landaward/AwardDetailLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/LoginAwardLogic.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/landaward/LandAwardItem.h"
#include "game/views/layers/train/CardFragmentGet.h"
#include "game/views/public/layer/ButtonLayer.h"
#include "platform/engine/Action.h"
#include "platform/engine/nodes/Shapes.h"

namespace qm {
namespace {

constexpr int kOverlayZ = 10;
constexpr Vec2 kCentre{480, 330};
constexpr Vec2 kAmountOffset{0, -62};
// As long as the flash in end, which has 5 frames of 0.05 s, so the overlay stays until the flash
// has run through. Change the two together.
constexpr double kRevealDelay = 0.25;

/// The second control point and the end of a kind's flight; the first control point is the centre.
struct Flight {
    Vec2 control;
    Vec2 end;
};

// Heights grow upwards: an end at 612 lies at the top of the window and one at 49 at its foot.
// Kinds without a case of their own share the default path to the foot.
Flight flightOf(SignInKind kind) {
    switch (kind) {
    case SignInKind::gold:
        return {{750, 150}, {435, 612}};
    case SignInKind::money:
        return {{320, 420}, {645, 612}};
    case SignInKind::card:
        return {{150, 544}, {370, 49}};
    default:
        return {{250, 544}, {477, 49}};
    }
}

} // namespace

// The day is kept by value, so the delayed steps don't depend on the caller's object still being
// there.
AwardDetailLayer::AwardDetailLayer(const LandAwardDay& day, bool heroOwned)
    : BaseLayer(kScreen), itemAwardData(day), heroOwned_(heroOwned) {
    setSize(kDesignSize);
    blackBg = &add<Veil>(150);
    blackBg->blockTouches();
    addBurst();
    addReward();
    playEffect(Effect::CardLevelUp);
}

void AwardDetailLayer::notifierCreate() {
    const LoginAwardLogic& signIn = logic<LoginAwardLogic>();
    if (const auto& day = signIn.claimedDay())
        layerContainer().addChild(std::make_unique<AwardDetailLayer>(*day, signIn.claimedHeroOwned()), kOverlayZ);
}

void AwardDetailLayer::addBurst() {
    Sprite* burst = display::startAnimation(*this, {.folder = "movie/land_award/",
                                                    .prefix = "land_award_get",
                                                    .first = 1,
                                                    .count = 49,
                                                    .delay = 0.03,
                                                    .pos = kCentre});
    if (!burst)
        return;
    using namespace act;
    // The steps take 0.3 + 0.3 + 0.6 + 0.3 = 1.5 s, against 49 frames of 0.03 s, or 1.47 s: the
    // burst has shrunk to nothing just as its pictures run out.
    burst->run(sequence({scaleTo(0.3, 2.5), scaleTo(0.3, 1.5), delay(0.6), scaleTo(0.3, 0)}));
}

void AwardDetailLayer::addReward() {
    reward = &addAt<Node>(kCentre);
    reward->setZOrder(5);
    ButtonLayer& picture = addDayReward(*reward, itemAwardData, {});
    // The shared builder gives a button, but here the picture is just for show.
    picture.setTouchEnabled(false);
    // On a plate of its own, so that it reads over whatever the screen beneath shows there.
    reward->addAt<Sprite>(kAmountOffset, "task_ui/res/teamlevelup_list.png").setScale(0.45, 1.5);
    ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                           .txt = itemAwardData.amountFor(userInfo().vipLevel),
                           .pos = kAmountOffset,
                           .scale = 1.3,
                           .parent = reward.get()});
    reward->setScale(0.3);
    const Flight flight = flightOf(itemAwardData.type);
    using namespace act;
    // The steps add up to 0.15 + 0.2 + 0.15 + 0.8 + 0.1 + 0.7 = 2.1 s before end runs. The call
    // has to stay last, because end removes the node that these actions run on.
    reward->run(sequence({delay(0.15), scaleTo(0.2, 1.4), scaleTo(0.15, 1), delay(0.8), scaleTo(0.1, 0.7),
                          easeIn(bezierTo(0.7, kCentre, flight.control, flight.end), 1.5), call([this] { end(); })}));
}

void AwardDetailLayer::end() {
    playEffect(Effect::CommitRoulette);
    display::startAnimation(*this, {.folder = "movie/combat_other/",
                                    .prefix = "skill_full",
                                    .first = 1,
                                    .count = 5,
                                    .delay = 0.05,
                                    .pos = flightOf(itemAwardData.type).end});
    removeNode(blackBg);
    removeNode(reward);
    // Scheduled for the overlay and not for the reward, which is gone by now.
    scheduler::performWithDelayGlobal(
        *this,
        [this] {
            // Fragments also fly to the foot but get no reveal; that is for whole heroes.
            if (itemAwardData.type == SignInKind::card)
                CardFragmentGet::create(itemAwardData.id, heroOwned_);
            // Last, since the lines above still read members of the overlay.
            removeFromParent();
        },
        kRevealDelay);
}

} // namespace qm
