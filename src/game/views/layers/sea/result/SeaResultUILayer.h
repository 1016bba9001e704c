#pragma once

#include "frame/base/BaseLayer.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct CardRow;

/// One of the player's fighters as a sea fight left it. Its health may be below 0.
struct SeaResultCard {
    const CardRow* cardData = nullptr;
    double blood = 0;
    double maxBlood = 0;
};

/// The screen after a sea fight, in the fight container: a win shows the fighters with their health; a loss or a
/// time-up its banner and the ways to grow stronger. Its next button leads back to the map, which after a win or a
/// time-up travels on to the next post. Every other way out gives up the map, so that the next visit builds it anew.
class SeaResultUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "SeaResult", .cached = true};

    SeaResultUILayer();

    /// `result` is 1 lost, 2 won, 3 time up.
    void initLayer(std::string returnScreen, int postId, int result, const std::vector<SeaResultCard>& cards);

private:
    bool passed() const { return result_ == 2 || result_ == 3; }
    void addNextButton(Vec2 place);
    /// Tells the map, if it waits in the cache, that the post was passed.
    void updateMap() const;
    void next();
    /// To another screen, without the map.
    void jumpTo(std::string_view screen);

    int postId_ = 0;
    int result_ = 1;
    Node& content_;
};

/// The fighters after a won sea fight, around its origin, under the victory's frames.
class SeaWinLayer : public Node {
public:
    explicit SeaWinLayer(const std::vector<SeaResultCard>& cards);
};

} // namespace qm
