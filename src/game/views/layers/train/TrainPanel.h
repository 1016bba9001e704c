#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace qm {

// What the training and recruit screens are put together from.

/// The places that those screens share, and their drawing order.
namespace TrainPlace {
inline constexpr Rect panel{408, 4, 544, 526};
/// The middle of what the heads-up bar leaves free.
inline constexpr Vec2 dialog{480, 290};
// Within the panel.
inline constexpr Vec2 heading{272, 495}, card{272, 292}, strip{272, 59};

inline constexpr int effectZ = 10, dialogZ = 15, pickerZ = 20, confirmZ = 30;
} // namespace TrainPlace

/// One of the panels on the right of the hero list.
class TrainPanel : public Node {
protected:
    /// With the parchment and a heading. A screen without tabs gives their room to the panel.
    explicit TrainPanel(std::string_view heading, double extraHeight = 0);

    void addHeading(std::string_view text, Vec2 place);
};

/// Adds a zoom list of that name on the left of a screen, under the heads-up bar.
template <class List>
List& addHeroList(Node& screen, std::string name) {
    auto& list = screen.addAt<List>({8, 4}, std::move(name));
    list.setScale(0.975);
    list.fun_setClickMovePix(8);
    return list;
}

/// Puts a question with OK and cancel over a screen.
void askToConfirm(Node& screen, std::string_view question, std::function<void()> onOk);

} // namespace qm
