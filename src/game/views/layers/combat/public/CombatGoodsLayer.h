#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace qm {

class CombatHostLogic;

/// A box or a pile of coins that a rival has dropped.
class CombatGoodsSprite : public Node {
public:
    CombatGoodsSprite(std::string_view picture, std::optional<Amount> coins,
                      std::function<void(CombatGoodsSprite&)> tapped);

    /// The glow of a pickup that lies on the ground.
    void initEffect();
    void removeEffect() { removeNode(glow_); }

    const std::optional<Amount> gold; ///< Absent for a box.

private:
    Handle<Node> icon_;
    Handle<Node> glow_;
};

/// The pickups of a battle. They only feed the counters of the battle menu: the rewards come from the server.
class CombatGoodsLayer : public Layer {
public:
    /// Where a collected pickup flies.
    static constexpr Vec2 kGoldCounter{650, 605};
    static constexpr Vec2 kBoxCounter{775, 605};

    explicit CombatGoodsLayer(CombatHostLogic& host);

    /// Drops a rival's boxes and coins at a point of the world.
    void deadDelegate(Vec2 at, int boxes, Amount gold);
    void pickAllBoxAndGold();
    /// Keeps the pickups over their ground while the camera moves right.
    void moveGoods(double distance, double seconds);

private:
    void drop(Vec2 at, std::string_view picture, std::optional<Amount> gold);
    void pick(CombatGoodsSprite& goods);
    int roll(int low, int high) { return std::uniform_int_distribution(low, high)(dice_); }

    CombatHostLogic& host_;
    std::vector<Handle<CombatGoodsSprite>> onGround_;
    /// Its own, because the game's `random` would land every drop of one second on one spot.
    std::minstd_rand dice_;
};

} // namespace qm
