#pragma once

#include "game/views/layers/lineup/Lineup.h"

#include "platform/engine/Node.h"

#include <functional>
#include <string_view>

namespace qm {

class BitmapLabel;
class SelectHelperBookLayer;
class SelectHelperLineupLayer;

/// The picker of one to five of the player's cards over a whole screen: the book of every card, the strongest first,
/// the bar of the chosen ones with their power, and the confirm button, which refuses an empty bar with a toast and
/// hands on any other. The screens that hold one say what the line-up is for.
class LineupPicker : public Node {
public:
    LineupPicker(const Lineup& start, std::string_view confirmPicture, std::function<void(const Lineup&)> confirmed);

private:
    void bookButtonTapped(int tag);
    bool itemAdd(const CardInfo& card, Vec2 from);
    void cardReset(const CardInfo& card);
    void showPower();
    void confirm();

    std::function<void(const Lineup&)> confirmed_;
    Handle<SelectHelperBookLayer> book_;
    Handle<SelectHelperLineupLayer> bar_;
    Handle<BitmapLabel> power_;
};

} // namespace qm
